/*
 * Checks when a source's sounds start, end, pause and fall silent, running each case once with a
 * mixer device open and once with no sound. A test drives a source, moves time on with Frames and
 * then reads Audio's list of voices, which holds a sound whether or not it has a mixer channel.
 * Timing and voice counts are therefore the same in both modes; only channel numbers, mixer
 * volumes and the making of samples differ. SetUp must choose the mode before a test plays
 * anything.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/mixer_library.h"

#include <cstdlib>
#include <set>

#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/scene/find.h"
#include "support/engine_fixture.h"

using namespace platform;

namespace {

// Frames of 1/60 s are 735 sample frames each, so clip ends fall on exact frames.
constexpr float kFrame = 1.0f / 60;

enum class Mode { Device, Silent };

// Every case runs with SDL's dummy driver behind the mixer and in no-sound mode.
class AudioSourceTest : public test::EngineTest, public ::testing::WithParamInterface<Mode> {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (GetParam() == Mode::Silent)
      audio.SetSilent(true);
    else
      ASSERT_TRUE(audio.OpenDevice());
  }

  AudioSource& MakeSource(const char* name = "Speaker") {
    return GameObject::Create(name).AddComponent<AudioSource>();
  }
  // A clip of exactly `frames` sample frames.
  const AudioClip* Clip(const std::string& name, int frames) {
    // Audio keeps clips by name and makes each only once, so within a test a name must go with one
    // length: a second call with another count would return the first clip.
    return &audio.Clip(name,
                       [&] { return AudioClip(name, 1, std::vector<int16_t>(frames, 1000)); });
  }
  bool device() const { return GetParam() == Mode::Device; }

  // The engine belongs to the base class, so it is already built when this reference is bound.
  Audio& audio = engine.Get<Audio>();
};

TEST_P(AudioSourceTest, RunsOnTheDeviceOrWithoutOpeningIt) {
  MakeSource().PlayOneShot(audio.Clip("click"));
  EXPECT_EQ(audio.deviceOpen(), device());
  ASSERT_EQ(audio.voices().size(), 1u);
  // A voice without a mixer channel has a negative channel number.
  EXPECT_EQ(audio.voices()[0].channel >= 0, device());
}

TEST_P(AudioSourceTest, ClipsAreMadeOnceAndUnknownNamesWarn) {
  EXPECT_EQ(audio.Clip("coin"), audio.Clip("coin"));
  int made = 0;
  auto make = [&] {
    ++made;
    return AudioClip("mine", 1, {1, 2, 3});
  };
  EXPECT_EQ(&audio.Clip("mine", make), &audio.Clip("mine", make));
  EXPECT_EQ(made, 1);
  log::Capture capture;
  EXPECT_EQ(audio.Clip("kazoo"), nullptr);
  EXPECT_TRUE(capture.Contains("no clip named kazoo"));
}

TEST_P(AudioSourceTest, ClipSamplesAreMadeOnlyWhenTheDevicePlaysThem) {
  int synthesised = 0;
  const AudioClip& lazy = audio.Clip("lazy", [&] {
    // The clip is given its length at once and a second function for its samples, so its end can
    // be timed without making them.
    return AudioClip("lazy", 1, 3 * 735, [&] {
      ++synthesised;
      return AudioClip("lazy", 1, std::vector<int16_t>(3 * 735, 1000));
    });
  });
  auto& source = MakeSource();
  source.clip = &lazy;
  source.Play();
  Frames(2, kFrame);
  EXPECT_TRUE(source.isPlaying());
  Frames(1, kFrame);
  EXPECT_FALSE(source.isPlaying());  // on time from the length alone
  // Playing a second time must not make the samples again: the count stays at 1 on the device, and
  // at 0 in silence.
  source.Play();
  EXPECT_EQ(synthesised, device() ? 1 : 0);
}

TEST_P(AudioSourceTest, PlayEndsAfterTheClipLengthUnlessItLoops) {
  auto& once = MakeSource();
  auto& looping = MakeSource();
  once.clip = looping.clip = Clip("three frames", 3 * 735);
  looping.loop = true;
  once.Play();
  looping.Play();
  Frames(2, kFrame);
  EXPECT_TRUE(once.isPlaying());
  // Two frames are 1470 sample frames, or a thirtieth of a second at 44100 a second.
  EXPECT_FLOAT_EQ(once.time(), 2 * 735.0f / AudioClip::kSampleRate);
  Frames(1, kFrame);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_EQ(once.time(), 0);
  Frames(100, kFrame);
  EXPECT_TRUE(looping.isPlaying());
  EXPECT_FLOAT_EQ(looping.time(), 1 * 735.0f / AudioClip::kSampleRate);  // 103 frames mod 3
}

TEST_P(AudioSourceTest, PlayRestartsTheClipAndLeavesOneShotsAlone) {
  auto& source = MakeSource();
  source.clip = audio.Clip("music");
  source.Play();
  source.PlayOneShot(audio.Clip("coin"));
  Frames(10, kFrame);
  // Play replaces only the voice of the source's own clip. The coin goes on, so there are two
  // voices, not three.
  source.Play();
  EXPECT_EQ(source.time(), 0);
  EXPECT_EQ(audio.voices().size(), 2u);
}

TEST_P(AudioSourceTest, OneShotsOverlapOnSeparateChannels) {
  auto& source = MakeSource();
  const AudioClip* coin = audio.Clip("coin");
  // Four more sounds than the mixer has channels, to show what happens to the surplus.
  for (int i = 0; i < MixerOutput::kChannels + 4; ++i) source.PlayOneShot(coin, 0.5f);
  auto voices = audio.voices();
  ASSERT_EQ(voices.size(), size_t(MixerOutput::kChannels + 4));
  std::set<int> channels;
  int unheard = 0;
  for (auto& v : voices) {
    EXPECT_TRUE(v.oneShot);
    EXPECT_FLOAT_EQ(v.volume, 0.5f);
    if (v.channel < 0)
      ++unheard;
    else
      channels.insert(v.channel);
  }
  // Past the mixer's channels the extra sounds still run their course, unheard.
  EXPECT_EQ(channels.size(), device() ? size_t(MixerOutput::kChannels) : 0u);
  EXPECT_EQ(unheard, device() ? 4 : MixerOutput::kChannels + 4);
  // No clip was started with Play, so one-shots alone make the source count as playing.
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(audio.voices().empty());
}

TEST_P(AudioSourceTest, PauseHoldsEverythingUntilUnPause) {
  auto& source = MakeSource();
  source.clip = Clip("ten frames", 10 * 735);
  source.Play();
  source.PlayOneShot(source.clip);
  // The ten-frame clip gets 4 frames before the pause and 5 after it, so it still sounds at 9 and
  // ends on the next one. The 20 paused frames must not count.
  Frames(4, kFrame);
  source.Pause();
  Frames(20, kFrame);
  EXPECT_FALSE(source.isPlaying());
  // Paused voices stay in the list although isPlaying is false.
  EXPECT_EQ(audio.voices().size(), 2u);
  source.UnPause();
  Frames(5, kFrame);
  EXPECT_TRUE(source.isPlaying());
  Frames(1, kFrame);
  EXPECT_FALSE(source.isPlaying());
}

// One way of taking a source away. A plain function pointer is enough because the lambdas capture
// nothing.
struct Silencer {
  const char* name;
  void (*apply)(AudioSource&);
};

TEST_P(AudioSourceTest, SoundStopsWhenTheSourceGoes) {
  const Silencer cases[] = {
      {"disabled", [](AudioSource& s) { s.SetEnabled(false); }},
      {"object deactivated", [](AudioSource& s) { s.gameObject().SetActive(false); }},
      {"parent deactivated", [](AudioSource& s) { s.gameObject().parent()->SetActive(false); }},
      {"object destroyed", [](AudioSource& s) { Destroy(s.gameObject()); }},
      {"component destroyed", [](AudioSource& s) { Destroy(s); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& parent = GameObject::Create("Parent");
    auto& source = GameObject::Create("Child", &parent).AddComponent<AudioSource>();
    source.clip = audio.Clip("music");
    source.loop = true;
    source.Play();
    source.PlayOneShot(audio.Clip("success"));
    c.apply(source);
    // The check comes a frame later, so a removal that takes effect during the frame counts too.
    Frames(1, kFrame);
    EXPECT_TRUE(audio.voices().empty());
    Destroy(parent);
    Frames(1, kFrame);
  }
}

TEST_P(AudioSourceTest, SoundStopsWhenTheSourceIsSwitchedOffBeforeItWakes) {
  {
    Lifecycle::BuildScope building(engine.lifecycle());
    auto& source = MakeSource();
    source.PlayOneShot(audio.Clip("music"));
    source.gameObject().SetActive(false);  // its OnEnable never runs, so neither does OnDisable
  }
  Frames(1, kFrame);
  EXPECT_TRUE(audio.voices().empty());
}

TEST_P(AudioSourceTest, DisabledSourceRefusesToPlay) {
  auto& source = MakeSource();
  source.clip = audio.Clip("pop");
  source.SetEnabled(false);
  log::Capture capture;
  source.Play();
  source.PlayOneShot(source.clip);
  EXPECT_TRUE(audio.voices().empty());
  // One warning for Play and one for PlayOneShot.
  EXPECT_EQ(capture.Count("cannot play on the disabled or inactive source of Speaker"), 2);
}

TEST_P(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
  auto& source = MakeSource();
  // The source woke when it was created, before playOnAwake was set, so it is switched off here
  // and the later enabling is what starts the clip.
  source.SetEnabled(false);
  source.clip = audio.Clip("music");
  source.playOnAwake = true;
  EXPECT_FALSE(source.isPlaying());
  source.SetEnabled(true);
  EXPECT_TRUE(source.isPlaying());
}

TEST_P(AudioSourceTest, ListenerVolumeScalesEverythingHeard) {
  auto& source = MakeSource();
  source.clip = audio.Clip("music");
  source.volume = 0.8f;
  source.Play();
  AudioListener::SetVolume(0.5f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
  // The voice's volume is the source's times the listener's: 0.8 * 0.5 = 0.4. Further down, a
  // source volume of 2 counts as 1 and gives 0.5.
  EXPECT_FLOAT_EQ(audio.voices()[0].volume, 0.4f);
  source.volume = 2;  // a source is never louder than full
  Frames(1, kFrame);
  EXPECT_FLOAT_EQ(audio.voices()[0].volume, 0.5f);
  if (device()) {
    // A volume of -1 asks the mixer for the current value without changing it. Its scale ends at
    // 128, so 0.5 reads as 64.
    EXPECT_EQ(MixerLibrary::Get()->Volume(audio.voices()[0].channel, -1), 64);
  }
  // The listener's volume is limited to 1 as well.
  AudioListener::SetVolume(3);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
  AudioListener::SetVolume(0);
  if (device()) {
    EXPECT_EQ(MixerLibrary::Get()->Volume(audio.voices()[0].channel, -1), 0);
  }
  EXPECT_TRUE(source.isPlaying());  // muted, not stopped
}

TEST_P(AudioSourceTest, ClipAtPointCleansItselfUpAfterTheClip) {
  const AudioClip* clip = Clip("three frames", 3 * 735);
  AudioSource::PlayClipAtPoint(clip, {1, 2, 3}, 0.25f);
  GameObject* temp = FindObject("One shot audio");
  ASSERT_NE(temp, nullptr);
  EXPECT_EQ(temp->transform().position(), (Vec3{1, 2, 3}));
  EXPECT_FLOAT_EQ(audio.voices()[0].volume, 0.25f);
  // The reference turns false once the object is destroyed, so it can still be tested when `temp`
  // may no longer be used.
  Ref<GameObject> ref(temp);
  // Sound runs on real time, so a paused game (time scale 0) does not keep the object alive.
  Time::SetTimeScale(0);
  Frames(2, kFrame);
  EXPECT_TRUE(ref);
  Frames(1, kFrame);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(audio.voices().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, AudioSourceTest, ::testing::Values(Mode::Device, Mode::Silent),
                         [](const auto& info) {
                           // These words end the test names, and GoogleTest accepts only letters,
                           // digits and underscores there.
                           return info.param == Mode::Device ? "Device" : "Silent";
                         });

}  // namespace
