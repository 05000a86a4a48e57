/*
 * Assembles the game's scene in code: a camera and background in the world, then the board, score
 * row, tray, drag plane and game-over panel under the session frame's play area. Helpers create
 * the objects and fill in their layout values; BuildWoodBlockScene links the components to one
 * another once they all exist. The board, score row, tray and panel are placed in design units up
 * from the play area's bottom centre. The session's start event reaches the game through
 * InGameScript::OnPlay.
 */
#include "games/arcade/woodblock/scene.h"

#include <string>
#include <vector>

#include "core/session/in_game_ui.h"
#include "core/session/session_frame.h"
#include "platform/ui/ui_factory.h"
#include "games/arcade/woodblock/grid.h"
#include "games/arcade/woodblock/in_game_script.h"
#include "games/arcade/woodblock/lost_script.h"
#include "games/arcade/woodblock/next_viewer.h"
#include "games/arcade/woodblock/next_viewer_control.h"
#include "games/arcade/woodblock/plane_view.h"
#include "games/arcade/woodblock/quad_center_color.h"
#include "games/arcade/woodblock/score_ctr.h"
#include "games/arcade/woodblock/wood_block_content.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"

using namespace platform;
using namespace platform::ui;

namespace games::woodblock {
namespace {

// --- Session -----------------------------------------------------------------------------

// A placement scores 1 to 9 blocks and lines add 10 and up, so a careful game passes 200; the
// later missions ask for a long game.
const core::SessionLayout kSession{
    .gameName = "WoodBlock",
    .title = "Wood Block",
    .neededScores = {50, 100, 180, 280},
    .SaveScoreAfterSceneReload = false,
    .MinMaxTournamentScore = 100,
    .MaxMaxTournamentScore = 400,
};

// --- Look --------------------------------------------------------------------------------

// Block colours by colour index, each clear of the wooden board; the last is also the colour of
// blocks restored from a game saved without its colours.
const std::vector<Color> kBlockColors{
    Color::Hex(0xFF8A3D), Color::Hex(0x4F7DF3), Color::Hex(0x2EC4B6),
    Color::Hex(0xFFC83D), Color::Hex(0xEF476F), Color::Hex(0x8E5CF7),
    Color::Hex(0x22C55E), Color::Hex(0xF78C6B), Color::Hex(0xA3E635)};
constexpr Color kBoardFrame = Color::Hex(0x3B2614);
constexpr Color kEmptyCell = Color::Hex(0x5C3D22);
constexpr Color kHighlight = Color::Hex(0xFFF3C4);
constexpr Color kTraySlot = Color::Hex(0x3B2614, 0.35f);

// The background's material: warm wood tones at the corners, lighter in the middle band.
const std::map<std::string, Color> kBandColors{{"_Color0", Color::Hex(0x7A4E2D)},
                                               {"_Color1", Color::Hex(0x5E3A20)},
                                               {"_Color23", Color::Hex(0xB07A47)},
                                               {"_Color67", Color::Hex(0xC9925A)}};

// --- Layout (design units) -----------------------------------------------------------------

constexpr float kBoardFramePad = 22;
constexpr float kBlockInset = 6;    // gap between neighbouring blocks
constexpr float kScoreRowY = 1395;  // bottom of the score row, under the progress strip
constexpr float kViewerBlock = 56;
constexpr Vec2 kSlotSize{320, 320};
// Set by O2, a full 3 x 3 square. Each tray slot and the drag plane build this many pictures, so a
// bigger shape in the table needs a higher number here.
constexpr int kMaxBlocks = 9;  // the biggest shape

// A block picture: a rounded square that tints to its colour.
Image& Block(GameObject& parent, const std::string& name, const Place& place) {
  auto& image = Panel(parent, name, place, Color::White(), 14);
  image.raycastTarget = false;
  return image;
}

// The quad is a mesh in the world, not a picture in the play area. Its colours are only stored
// here; the vertices stay white until SetColor runs.
QuadCenterColor& BuildBackground() {
  Camera& camera = CreateMainCamera("camera", {0, 0, -10}, 5, kBandColors.at("_Color0"));

  GameObject& quad = GameObject::Create("QuadCenterColor");
  auto& background = quad.AddComponent<QuadCenterColor>();
  background.bgMat.colors = kBandColors;
  background.fitCamera = camera;
  return background;
}

// The board is 9 x 104 = 936 units a side and the frame 980, with kBoardFramePad on each side. The
// frame spans 388 to 1368 above the play area's bottom, which keeps it clear of the score row at
// 1395.
Grid& BuildBoard(GameObject& area) {
  const float side = kCellSize * kBoardSize;
  auto& frame = Panel(area, "BoardFrame",
                      At({0.5f, 0}, {0, kBoardBottom - kBoardFramePad},
                         {side + 2 * kBoardFramePad, side + 2 * kBoardFramePad}),
                      kBoardFrame, 36);
  frame.shadowColor = palette::Shadow;
  frame.raycastTarget = false;
  GameObject& board = Node(area, "Grid", At({0.5f, 0}, {0, kBoardBottom}, {side, side}));
  auto& grid = board.AddComponent<Grid>();
  grid.numberRow = grid.numberCol = kBoardSize;
  grid.colors = kBlockColors;
  grid.highlightColor = kHighlight;
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      // Row 0 is the top row while y grows upwards, so the row term is flipped. Cell (0, 0)
      // centres at (-416, 416), cell (4, 4) at (0, 0) and cell (8, 8) at (416, -416).
      Vec2 at{(float(c) - (kBoardSize - 1) / 2.0f) * kCellSize,
              ((kBoardSize - 1) / 2.0f - float(r)) * kCellSize};
      Vec2 size{kCellSize - kBlockInset, kCellSize - kBlockInset};
      auto& cell = Panel(board, "Cell(" + std::to_string(r) + "," + std::to_string(c) + ")",
                         At({0.5f, 0.5f}, at, size), kEmptyCell, 14);
      cell.raycastTarget = false;
      // Pushed row by row, so the block of cell (r, c) is entry r * kBoardSize + c; swapping the
      // loops would change that.
      grid.blockViews.emplace_back(Block(cell.gameObject(), "Block", Fill()));
    }
  }
  return grid;
}

// Stores the two number labels in `game`, so that component has to exist first. The captions are
// fixed text and are not kept.
void BuildScoreRow(GameObject& area, InGameScript& game) {
  Label(area, "ScoreCaption", At({0.5f, 0}, {-300, kScoreRowY + 80}, {300, 50}), "SCORE", 36,
        kHighlight, true);
  game.scoreTxt = Label(area, "scoreTxt", At({0.5f, 0}, {-300, kScoreRowY}, {300, 80}), "0", 68,
                        palette::TextLight, true);
  Label(area, "BestCaption", At({0.5f, 0}, {300, kScoreRowY + 80}, {300, 50}), "BEST", 36,
        palette::Gold, true);
  game.bestTxt = Label(area, "bestTxt", At({0.5f, 0}, {300, kScoreRowY}, {300, 80}), "0", 68,
                       palette::Gold, true);
}

NextViewerControl& BuildTray(GameObject& area) {
  auto& control = Node(area, "NextViewerControl", Fill()).AddComponent<NextViewerControl>();
  // Slots stand at x = -340, 0 and 340. Each is 320 high and centred on kTrayY, so it spans 40 to
  // 360 and stays under the board frame, which starts at 388. A saved game also lists three
  // waiting places.
  for (int i = 0; i < 3; ++i) {
    auto& slot =
        Panel(area, "listView[" + std::to_string(i) + "]",
              At({0.5f, 0}, {float(i - 1) * kTraySpacing, kTrayY - kSlotSize.y / 2}, kSlotSize),
              kTraySlot, 40);
    slot.raycastTarget = false;
    auto& viewer = slot.gameObject().AddComponent<NextViewer>();
    viewer.blockSize = kViewerBlock;
    // The same list as the board's, so a colour index means the same colour in the tray and on the
    // grid.
    viewer.colors = kBlockColors;
    for (int b = 0; b < kMaxBlocks; ++b)
      viewer.blockViews.emplace_back(
          Block(slot.gameObject(), "Block[" + std::to_string(b) + "]",
                At({0.5f, 0.5f}, {0, 0}, {kViewerBlock - 4, kViewerBlock - 4})));
    viewer.ShowView(false);
    control.listView[size_t(i)] = viewer;
  }
  return control;
}

// The held piece is drawn with blocks of the board's size, 104 - 6 = 98 units, against 52 in the
// tray. The plane starts inactive because no piece is held yet.
PlaneView& BuildDragPlane(GameObject& area) {
  auto& view = Node(area, "PlaneView", Fill()).AddComponent<PlaneView>();
  view.cellSize = kCellSize;
  GameObject& plane = Node(area, "DragPlane", At({0.5f, 0.5f}, {0, 0}, {kCellSize, kCellSize}));
  for (int b = 0; b < kMaxBlocks; ++b)
    view.dragBlocks.emplace_back(
        Block(plane, "Block[" + std::to_string(b) + "]",
              At({0.5f, 0.5f}, {0, 0}, {kCellSize - kBlockInset, kCellSize - kBlockInset})));
  plane.SetActive(false);
  view.dragPlane = plane;
  return view;
}

// The bottom edge is at 410 + 468 - 130 = 748, which puts the middle of the 260-high panel at 878,
// the board's centre. The panel starts hidden.
GameObject& BuildGameOverPanel(GameObject& area) {
  auto& panel =
      Panel(area, "GameOverPanel",
            At({0.5f, 0}, {0, kBoardBottom + kCellSize * kBoardSize / 2 - 130}, {820, 260}),
            palette::Card, 48);
  panel.shadowColor = palette::Shadow;
  Label(panel.gameObject(), "GameOverText", At({0.5f, 0.5f}, {0, 0}, {780, 200}), "No more space!",
        80, palette::TextDark, true);
  panel.gameObject().SetActive(false);
  return panel.gameObject();
}

}  // namespace

void BuildWoodBlockScene(Scene& scene) {
  auto frame = core::BuildSessionFrame(scene, kSession);
  // Without a frame there is no play area to build in, so the scene gets nothing more.
  if (!frame) return;
  // The world's banded background shows through instead of the session's backdrop.
  core::HideSessionBackdrop(*frame);
  QuadCenterColor& background = BuildBackground();

  GameObject& area = *frame->playArea;
  auto& game = Node(area, "InGameScript", Fill()).AddComponent<InGameScript>();
  Grid& grid = BuildBoard(area);
  BuildScoreRow(area, game);
  NextViewerControl& control = BuildTray(area);
  // Fills the grid's node, so its centre is the board's centre and ShowText's offsets are measured
  // from there.
  auto& scoreCtr = Node(grid.gameObject(), "ScoreCtr", Fill()).AddComponent<ScoreCtr>();
  PlaneView& planeView = BuildDragPlane(area);
  auto& lost = Node(area, "LostScript", Fill()).AddComponent<LostScript>();
  lost.panel = BuildGameOverPanel(area);

  game.background = background;
  game.grid = grid;
  game.nextViewers = control;
  control.grid = grid;
  control.game = game;
  control.lost = lost;
  // A plain pointer is enough: the table is a function-local static and outlives the scene.
  control.table = &WoodBlockTable();
  planeView.grid = grid;
  planeView.nextViewers = control;
  planeView.game = game;
  planeView.scoreCtr = scoreCtr;
  lost.game = game;
  lost.grid = grid;

  // The handler keeps a Ref and tests it when the event fires, so an empty one skips OnPlay. A
  // captured C++ reference could not be tested.
  Ref<InGameScript> starter(game);
  frame->startEvent->Add([starter] {
    if (starter) starter->OnPlay();
  });
}

void RegisterWoodBlockScene(SceneManager& scenes) {
  scenes.Register(kWoodBlockScene, "WoodBlock", BuildWoodBlockScene);
}

}  // namespace games::woodblock
