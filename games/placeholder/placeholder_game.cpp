#include "games/placeholder/placeholder_game.h"

#include "core/main_manager.h"
#include "core/session/session_frame.h"
#include "platform/ui/ui_factory.h"
#include "games/placeholder/tap_target.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"

using namespace platform;
using namespace platform::ui;

namespace games::placeholder {

namespace {

// Needed scores of missions 1 to 4; small, so a mission is quick to play while the real games
// are being built.
const std::vector<int> kNeededScores{3, 5, 8, 12};
// Bounds of the generated leading score of a tournament on a stand-in: a few seconds of taps.
constexpr int kMinMaxTournamentScore = 5;
constexpr int kMaxMaxTournamentScore = 30;

// A colour per mission game, so the five stand-ins are told apart at a glance.
constexpr Color kTargetColors[] = {palette::Ticket, palette::Secondary, palette::Action,
                                   palette::Gold, palette::Heart};

}  // namespace

void BuildPlaceholderScene(Scene& scene, const std::string& gameName, const std::string& title,
                           const std::vector<int>& neededScores) {
  auto frame = core::BuildSessionFrame(scene, {gameName, title, neededScores, false,
                                               kMinMaxTournamentScore, kMaxMaxTournamentScore});
  if (!frame) return;
  GameObject& area = *frame->playArea;
  auto& game = area.AddComponent<TapTarget>();
  game.attemptSeconds = kAttemptSeconds;

  Color color = kTargetColors[scene.buildIndex() % 5];
  auto& target = Panel(area, "Target", At({0.5f, 0.5f}, {0, 0}, {320, 320}), color, 160);
  target.sprite = art::Circle(256);
  target.type = Image::Type::Simple;
  Icon(target.gameObject(), "Ring", Fill(), art::Ring(256, 18));
  Icon(target.gameObject(), "Star", At({0.5f, 0.5f}, {0, 0}, {170, 170}), art::StarIcon());
  auto& button = target.gameObject().AddComponent<Button>();
  Ref<TapTarget> gameRef(game);
  button.onClick.Add([gameRef] {
    if (gameRef) gameRef->Hit();
  });
  game.target = button;

  auto& timer = Panel(area, "TimerPill", At({0.5f, 1}, {0, -270}, {260, 110}),
                      palette::Night.WithAlpha(0.7f), 55)
                    .gameObject();
  Icon(timer, "Clock", At({0, 0.5f}, {20, 0}, {70, 70}), art::Ring(64, 10));
  game.timerText = Label(timer, "PlaceholderTimer", At({1, 0.5f}, {-30, 0}, {150, 90}), "20", 60,
                         palette::TextLight, true, TextAnchor::MiddleRight);
  auto& finish = TextButton(area, "Finish", At({0.5f, 0}, {0, 120}, {480, 150}), "Finish",
                            palette::Secondary, 60);
  finish.onClick.Add([gameRef] {
    if (gameRef) gameRef->FinishAttempt();
  });
  Label(area, "Hint", At({0.5f, 0}, {0, 300}, {900, 70}), "Tap the target to score!", 46,
        palette::TextLightMuted, true);

  Ref<TapTarget> starter(game);
  frame->startEvent->Add([starter] {
    if (starter) starter->BeginAttempt();
  });
}

namespace {

// Scene names are unique: a stand-in's says what it stands in for, and where (`suffix`).
void RegisterAt(SceneManager& scenes, int firstScene, const std::string& suffix) {
  for (int i = 0; i < 5; ++i) {
    std::string name = core::MainManager::miniGameIndexes[i];
    std::string title = core::MainManager::miniGameNames[i];
    scenes.Register(firstScene + i, title + suffix, [name, title](Scene& scene) {
      BuildPlaceholderScene(scene, name, title, kNeededScores);
    });
  }
}

}  // namespace

void RegisterMissionScenes(SceneManager& scenes) {
  RegisterAt(scenes, core::MainManager::miniGameScenes[0], " stand-in");
}

void RegisterStandInScenes(SceneManager& scenes) { RegisterAt(scenes, kFirstStandInScene, " tool stand-in"); }

}  // namespace games::placeholder
