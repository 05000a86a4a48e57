// The trivia sound player: the first free voice in order, nothing when every voice is busy or
// sound is off.
#include "games/trivia/sound_manager.h"

#include "platform/audio/audio.h"
#include "support/engine_fixture.h"

using namespace platform;

namespace {

class TriviaSoundManagerTest : public test::EngineTest {
 protected:
  TriviaSoundManagerTest() {
    audio().SetSilent(true);
    auto& player = GameObject::Create("SoundManager");
    sounds = &player.AddComponent<games::trivia::SoundManager>();
    for (const char* name : {"Voice0", "Voice1"})
      sounds->audioSources.push_back(GameObject::Create(name, &player).AddComponent<AudioSource>());
    sounds->gameSounds.CommonUIClick = Clip("short", 441);  // 10 ms
    sounds->gameSounds.RightAnswer = Clip("long", 44100);   // 1 s
    sounds->gameSounds.WrongAnswer = Clip("other", 44100);
  }
  Audio& audio() { return engine.Get<Audio>(); }
  const AudioClip* Clip(const std::string& name, int frames) {
    return &audio().Clip(name,
                         [&] { return AudioClip(name, 1, std::vector<int16_t>(frames, 900)); });
  }
  // The clips sounding now, by voice in order.
  std::vector<std::string> Playing() {
    std::vector<std::string> out;
    for (const auto& source : sounds->audioSources)
      for (const auto& v : audio().voices())
        if (v.source == source.get())
          out.push_back(source->gameObject().name() + ":" + v.clip->name());
    return out;
  }
  games::trivia::SoundManager* sounds = nullptr;
};

TEST_F(TriviaSoundManagerTest, TakesTheFirstFreeVoiceAndDropsAnEffectWhenAllAreBusy) {
  EXPECT_EQ(games::trivia::SoundManager::Instance.get(), sounds);
  sounds->RightAnswer();
  sounds->CommonUIClick();
  EXPECT_EQ(Playing(), (std::vector<std::string>{"Voice0:long", "Voice1:short"}));
  sounds->WrongAnswer();  // both busy: not heard
  EXPECT_EQ(Playing(), (std::vector<std::string>{"Voice0:long", "Voice1:short"}));
  Frames(2);  // the click is over; its voice is free again
  sounds->WrongAnswer();
  EXPECT_EQ(Playing(), (std::vector<std::string>{"Voice0:long", "Voice1:other"}));
}

TEST_F(TriviaSoundManagerTest, NothingSoundsWhileTheFlagIsOff) {
  sounds->gameSettings.SetSoundStatus(false);
  EXPECT_FALSE(sounds->gameSettings.SoundStatus());
  sounds->CommonUIClick();
  sounds->RightAnswer();
  EXPECT_TRUE(audio().voices().empty());
  sounds->gameSettings.SetSoundStatus(true);
  sounds->PanelPopUp();  // no clip set in the layout: nothing, and no crash
  sounds->RightAnswer();
  EXPECT_EQ(Playing(), (std::vector<std::string>{"Voice0:long"}));
}

}  // namespace
