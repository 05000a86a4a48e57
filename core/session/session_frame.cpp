/*
 * Checks a mission game's layout, then assembles its scene: the manager objects first, then one
 * canvas whose children stack in creation order, from the backdrop up to the top bar. The order of
 * the calls is therefore the drawing order. The returned frame holds plain pointers into the
 * scene's objects, so it is usable only while they live.
 */
#include "core/session/session_frame.h"

#include "core/hub_scenes.h"

#include "ads/ads_manager.h"
#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "core/session/play_area.h"
#include "core/session/session_features.h"
#include "core/session/session_screens.h"
#include "core/top_bar_builder.h"
#include "platform/ui/ui_factory.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/services/ad_overlay.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/util/log.h"
#include "rewards/level_up_window_builder.h"

namespace core {

using namespace platform;
using namespace platform::ui;

std::vector<std::string> CheckSessionLayout(const std::string& sceneName,
                                            const SessionLayout& layout) {
  // Errors are collected, not cut off at the first, so one run reports them all: scores of {10, 0,
  // -3} give two entries, for neededScores[1] and neededScores[2].
  std::vector<std::string> errors;
  std::string where = "Scene '" + sceneName + "': GamesManager.";
  if (layout.gameName.empty()) errors.push_back(where + "gameName is empty");
  if (layout.neededScores.empty())
    errors.push_back(where + "neededScores is empty; a mission game needs at least one");
  for (size_t i = 0; i < layout.neededScores.size(); ++i)
    if (layout.neededScores[i] <= 0)
      errors.push_back(where + "neededScores[" + std::to_string(i) + "] is " +
                       std::to_string(layout.neededScores[i]) + "; needed scores must be above 0");
  return errors;
}

std::optional<SessionFrame> BuildSessionFrame(Scene& scene, const SessionLayout& layout) {
  // Runs before the first object is created, which is what leaves the scene untouched on failure.
  auto errors = CheckSessionLayout(scene.name(), layout);
  if (!errors.empty()) {
    for (auto& e : errors) log::Warning(e + "; the session frame is not built");
    return std::nullopt;
  }

  auto& games = GameObject::Create("GamesManager").AddComponent<GamesManager>();
  games.gameName = layout.gameName;
  games.neededScores = layout.neededScores;
  games.SaveScoreAfterSceneReload = layout.SaveScoreAfterSceneReload;
  games.MinMaxTournamentScore = layout.MinMaxTournamentScore;
  games.MaxMaxTournamentScore = layout.MaxMaxTournamentScore;

  GameObject::Create("AdsManager").AddComponent<ads::AdsManager>();
  BuildMainManager(scene.name());

  auto& canvas = GameObject::CreateUI("SessionCanvas");
  canvas.AddComponent<Canvas>();
  // Drawn first, so the game's widgets sit behind the strip and the screens.
  auto& backdrop = Node(canvas, "Backdrop", Fill()).AddComponent<Image>();
  backdrop.sprite = art::VerticalGradient(palette::BackdropTop, palette::BackdropBottom);
  backdrop.raycastTarget = false;
  // The game's widgets and its cameras keep clear of the banner's strip at the bottom.
  canvas.AddComponent<PlayArea>();
  constexpr float kBanner = AdOverlay::kBannerHeight;
  // The anchors stretch over the whole canvas, so the negative size takes the banner off the
  // height and the half-banner shift puts the top edge back. With a banner of 100 on a canvas 1000
  // high, the area is 900 high with its centre raised by 50, and spans 100 to 1000 from the
  // bottom.
  auto& playArea =
      Node(canvas, "PlayArea", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, kBanner / 2}, {0, -kBanner}});
  auto& gameWidgets = playArea.AddComponent<CanvasGroup>();

  auto& root = Node(canvas, "InGameUi", Fill());
  auto& ui = root.AddComponent<InGameUi>();
  BuildProgressStrip(root, ui);
  // The fallback can't be blank, as CheckSessionLayout has already refused an empty gameName.
  BuildStartScreen(root, ui, layout.title.empty() ? layout.gameName : layout.title);
  BuildWinScreen(root, ui);
  BuildLoseScreen(root, ui);
  BuildContinueScreen(root, ui);
  BuildLeaveScreen(root, ui);
  ui.gameWidgets = gameWidgets;

  SessionFrame frame{&games, &ui, &playArea, &games.StartEvent};
  BuildSessionFeatures(scene, frame);
  rewards::BuildLevelUpWindow(canvas, false);
  BuildTopBar(canvas, TopBarPlacement::InGame);
  return frame;
}

// Needs a frame filled in by BuildSessionFrame, because playArea is used without a null check. The
// backdrop is found by name as a sibling of the play area, so renaming it or moving either one
// turns this into a no-op. It is only deactivated, so repeated calls are harmless.
void HideSessionBackdrop(const SessionFrame& frame) {
  if (GameObject* canvas = frame.playArea->parent())
    if (GameObject* backdrop = canvas->FindChild("Backdrop")) backdrop->SetActive(false);
}

}  // namespace core
