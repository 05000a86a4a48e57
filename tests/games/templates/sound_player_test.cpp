// The template games' sound player: the shared "musicState" / "sfxState" switches, music that
// restarts when switched back on, and one-shot effects on the "Sound" object.
#include <optional>

#include "games/templates/dodadur/sound_controller.h"
#include "platform/audio/audio.h"
#include "platform/scene/find.h"
#include "platform/store/prefs.h"
#include "support/engine_fixture.h"

namespace {
using namespace platform;
using games::dodadur::AudioType;
using games::dodadur::SoundController;

// Drives a sound controller assembled by hand, with preferences kept in memory and the audio
// silenced. Make() fills the controller's fields and then runs a frame in which it starts and
// takes up the stored switches, so a test has to store them before calling it. Music plays on the
// controller's own source, while effects play on a separate object found by name, which has to be
// destroyed separately.
class SoundPlayerTest : public test::EngineTest {
 protected:
  SoundPlayerTest() {
    Prefs::UseMemoryStore();
    engine.Get<Audio>().SetSilent(true);
  }
  // A sound player as a scene makes it, started.
  SoundController& Make() {
    auto& o = GameObject::Create("SoundController");
    auto& music = o.AddComponent<AudioSource>();
    music.loop = true;
    auto& sound = o.AddComponent<SoundController>();
    Audio& audio = engine.Get<Audio>();
    sound._bgMusicSource = music;
    sound._bgMusicClip = audio.Clip("music");
    sound._jump = audio.Clip("pop");
    sound._gameover = audio.Clip("failure");
    Frames(1);
    return sound;
  }
  // An empty optional leaves the key unset, the state of a first run, which must count as on.
  static void Store(const char* key, std::optional<int> value) {
    if (value) Prefs::SetInt(key, *value);
  }
  // Null while no effects object exists, which is a valid outcome when effects are off.
  AudioSource* Effects() {
    GameObject* o = FindObject("Sound");
    return o ? o->GetComponent<AudioSource>() : nullptr;
  }
};

TEST_F(SoundPlayerTest, StoredSwitchesDecideMusicAndEffectsAtStart) {
  struct Case {
    std::optional<int> music, sfx;
    bool musicPlays, effectsPlay;
  };
  const Case cases[] = {{{}, {}, true, true},
                        {1, 0, false, true},
                        {0, 1, true, false},
                        {2, 2, false, false}};  // any value but 0 reads as off
  for (const Case& c : cases) {
    Prefs::DeleteAll();
    Store("musicState", c.music);
    Store("sfxState", c.sfx);
    SoundController& sound = Make();
    sound.PlayAudio(AudioType::JUMP);
    EXPECT_EQ(sound._bgMusicSource->isPlaying(), c.musicPlays);
    EXPECT_EQ(Effects() != nullptr && Effects()->isPlaying(), c.effectsPlay);
    Destroy(sound.gameObject());
    // If this object survived, the next case would find it by name and could take the old effect
    // for its own.
    if (GameObject* o = FindObject("Sound")) Destroy(*o);
    Frames(1);
  }
}

TEST_F(SoundPlayerTest, MusicSwitchedBackOnStartsFromItsBeginning) {
  SoundController& sound = Make();
  Frames(60);
  EXPECT_GT(sound._bgMusicSource->time(), 0.5f);
  bool state = true;
  // The argument is passed by reference and comes back holding the new setting: true turns into
  // false, and 1 is stored for off.
  sound.ToggleMusic(state);
  EXPECT_FALSE(state);
  EXPECT_FALSE(sound._bgMusicSource->isPlaying());
  EXPECT_EQ(Prefs::GetInt("musicState", -1), 1);
  sound.ToggleMusic(state);
  EXPECT_TRUE(state);
  EXPECT_TRUE(sound._bgMusicSource->isPlaying());
  EXPECT_FLOAT_EQ(sound._bgMusicSource->time(), 0);
  EXPECT_EQ(Prefs::GetInt("musicState", -1), 0);
}

TEST_F(SoundPlayerTest, EffectsOverlapAndASwitchReachesTheNextGamesPlayer) {
  SoundController& sound = Make();
  sound.PlayAudio(AudioType::GAMEOVER);
  sound.PlayAudio(AudioType::JUMP);
  sound.PlayAudio(AudioType::LANDING);  // no clip in this scene: nothing
  // One source is the music's and the other is shared by both effects, so a second effect adds no
  // source.
  EXPECT_EQ(FindObjectsOfType<AudioSource>().size(), 2u) << "one 'Sound' object for every effect";
  bool fx = true;
  sound.ToggleFX(fx);
  EXPECT_TRUE(Effects()->isPlaying()) << "effects playing go on";
  // Another template game's scene starts later with the stored switch.
  Destroy(sound.gameObject());
  Frames(1);
  SoundController& next = Make();
  EXPECT_FALSE(next.fxEnabled());
  EXPECT_TRUE(next.musicEnabled());
  // The switch starts off, so the first press stores 0 and the second stores 1 again.
  next.ToggleFX(fx);
  next.ToggleFX(fx);
  EXPECT_FALSE(fx);
  EXPECT_EQ(Prefs::GetInt("sfxState", -1), 1) << "two presses return where they were";
}

}  // namespace
