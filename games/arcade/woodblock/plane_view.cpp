/*
 * Runs the drag of a piece from a viewer to the board. Update polls the mouse: a press picks a
 * piece up, holding moves it, and letting go drops it. DragTo keeps in shadow_ the cell where the
 * piece would land, set only when it fits there, and Release places the piece on that cell or
 * sends it back. Place then carries out the whole move in one call: blocks, lines, score, next
 * pieces and save.
 */
#include "games/arcade/woodblock/plane_view.h"

#include <cmath>

#include "core/session/games_manager.h"
#include "games/arcade/woodblock/pattem_creater.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/tween/tween_runner.h"
#include "platform/ui/ui_walk.h"

using namespace platform;

namespace games::woodblock {
namespace {

void PlayClip(const char* name) {
  AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip(name), {});
}

bool Contains(const ScreenRect& r, Vec2 p) {
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

}  // namespace

void PlaneView::Update() {
  const bool playing = core::GamesManager::GameStarted && Time::timeScale() > 0 && game &&
                       game->state != MainState::Over;
  if (held_ >= 0) {
    // A pause or the end of the game while holding sends the piece home; a release drops it.
    if (!playing) {
      // Without a shadow cell, Release cannot place the piece and lets it fly back.
      shadow_.reset();
      Release();
      return;
    }
    if (!Input::GetMouseButtonHeld(0)) {
      // The pointer may have moved since the last frame, so the target cell is refreshed before
      // the drop.
      DragTo(Input::mousePosition().xy());
      Release();
      return;
    }
    DragTo(Input::mousePosition().xy());
    return;
  }
  if (!playing || !Input::GetMouseButtonDown(0)) return;
  const Vec2 pointer = Input::mousePosition().xy();
  for (int i = 0; i < int(nextViewers->listView.size()); ++i) {
    NextViewer* viewer = nextViewers->listView[size_t(i)].get();
    if (viewer && Contains(ScreenBounds(viewer->gameObject()), pointer) && PickUp(i)) {
      DragTo(pointer);
      return;
    }
  }
}

bool PlaneView::PickUp(int index) {
  NextViewer* viewer = nextViewers->listView[size_t(index)].get();
  // A piece still flying home has state 1 again but cannot be taken until its flight ends.
  if (!viewer || viewer->state != 1 || index == returning_ || held_ >= 0 || !game ||
      game->state != MainState::Play || !core::GamesManager::GameStarted)
    return false;
  held_ = index;
  game->state = MainState::Drag;
  viewer->ShowView(false);
  ShowDragged(*viewer);
  PlayClip("click");
  return true;
}

void PlaneView::ShowDragged(const NextViewer& viewer) {
  if (!dragPlane) return;
  dragPlane->SetActive(true);
  // FlyBack shrinks the plane to the viewer's block size, so the full scale is set again for each
  // drag.
  dragPlane->transform().SetLocalScale(Vec3::One());
  for (size_t i = 0; i < dragBlocks.size(); ++i) {
    if (!dragBlocks[i]) continue;
    Image& block = *dragBlocks[i];
    block.gameObject().SetActive(i < viewer.listBlock.size());
    if (i >= viewer.listBlock.size()) continue;
    block.gameObject().rectTransform()->anchoredPosition =
        PattemCreater::CentreOffset(viewer.listBlock, viewer.listBlock[i]) * cellSize;
    if (viewer.color >= 0 && viewer.color < int(viewer.colors.size()))
      block.SetColor(viewer.colors[size_t(viewer.color)]);
  }
}

float PlaneView::PixelsPerUnit() const {
  if (!grid) return 1;
  ScreenRect board = ScreenBounds(grid->gameObject());
  // Turns layout units into screen pixels: a board 450 pixels wide with 9 columns of 100 units
  // gives 0.5.
  return board.width / (cellSize * float(grid->numberCol));
}

void PlaneView::DragTo(Vec2 screen) {
  if (held_ < 0) return;
  const NextViewer& viewer = *nextViewers->listView[size_t(held_)];
  const float ppu = PixelsPerUnit();
  // The piece is held above the pointer, and the target cell follows the lifted piece, not the
  // pointer.
  const Vec2 centre = screen + Vec2{0, kLiftCells * cellSize * ppu};
  if (dragPlane) dragPlane->transform().SetPosition({centre.x, centre.y, 0});
  const Vec2 anchor =
      centre +
      PattemCreater::CentreOffset(viewer.listBlock, viewer.listBlock.front()) * (cellSize * ppu);
  auto cell = CellAt(anchor);
  if (cell && grid->InvalidPoint(viewer.listBlock, cell->first, cell->second)) cell.reset();
  // The grid is repainted only when the target cell changes, not on each frame of the drag.
  if (cell == shadow_) return;
  shadow_ = cell;
  if (cell)
    grid->ShowShadow(viewer.listBlock, cell->first, cell->second, viewer.color);
  else
    grid->HideShadow();
}

std::optional<std::pair<int, int>> PlaneView::CellAt(Vec2 screen) const {
  ScreenRect board = ScreenBounds(grid->gameObject());
  if (!Contains(board, screen) || board.width <= 0 || board.height <= 0) return std::nullopt;
  const int c = int(std::floor((screen.x - board.x) / board.width * float(grid->numberCol)));
  const int r =
      int(std::floor((board.y + board.height - screen.y) / board.height * float(grid->numberRow)));
  // Contains accepts the edges, so a point exactly on the right or bottom edge gives an index one
  // too high, such as column 9 of 9.
  if (r < 0 || c < 0 || r >= grid->numberRow || c >= grid->numberCol) return std::nullopt;
  return std::pair{r, c};
}

void PlaneView::Release() {
  if (held_ < 0) return;
  const int index = held_;
  // Copied before the reset, since the drag is closed before the piece is placed.
  const auto cell = shadow_;
  held_ = -1;
  shadow_.reset();
  grid->HideShadow();
  // This comes before Place, which may end the game; setting Play afterwards would undo the Over
  // state.
  if (game && game->state == MainState::Drag) game->state = MainState::Play;
  if (cell && Place(index, cell->first, cell->second)) {
    if (dragPlane) dragPlane->SetActive(false);
    return;
  }
  FlyBack(index);
}

void PlaneView::FlyBack(int index) {
  NextViewer* viewer = nextViewers->listView[size_t(index)].get();
  if (!dragPlane || !viewer) {
    if (viewer) viewer->ShowView(true);
    return;
  }
  returning_ = index;
  // The tween ends in a later frame, when either object may be gone, so the callback holds
  // references and tests them.
  Ref<PlaneView> self(*this);
  Ref<NextViewer> home(*viewer);
  const Vec3 to = viewer->transform().position();
  auto& tweens = Engine::Current().Get<TweenRunner>();
  tweens.ScaleTo(dragPlane->transform(), viewer->blockSize / cellSize, kReturnSeconds);
  tweens.MoveTo(dragPlane->transform(), to, kReturnSeconds)
      .SetEase(Ease::OutQuad)
      .OnComplete([self, home] {
        if (!self) return;
        self->returning_ = -1;
        // Another piece may have been picked up meanwhile; it uses the same plane, which must then
        // stay visible.
        if (self->dragPlane && self->held_ < 0) self->dragPlane->SetActive(false);
        if (home && home->state == 1) home->ShowView(true);
      });
}

Vec2 PlaneView::CellCentre(int r, int c) const {
  // Measured from the board's centre with y up: on a 9 x 9 board, cell (0, 0) lies 4 cells left
  // and 4 up, and cell (4, 4) at zero.
  return {(float(c) - float(grid->numberCol - 1) / 2) * cellSize,
          (float(grid->numberRow - 1) / 2 - float(r)) * cellSize};
}

bool PlaneView::Place(int index, int r, int c) {
  NextViewer* viewer = nextViewers->listView[size_t(index)].get();
  // All the checks come before the first change, so a refused placement leaves board and viewer as
  // they were.
  if (!viewer || viewer->state != 1 || !game || game->state == MainState::Over ||
      grid->InvalidPoint(viewer->listBlock, r, c))
    return false;
  const Pattem placed = grid->CheckSelectedBlock(viewer->listBlock, r, c, viewer->color);
  viewer->Clear();
  const ClearedLines lines = grid->CheckGrid();
  const int bonus = Grid::Bonus(lines.count());
  if (lines.count() >= 1 && scoreCtr) {
    Vec2 sum;
    for (const CubeUnit& b : lines.blocks) sum += CellCentre(b.row, b.col);
    // The text goes to the mean position of the cleared cells; a cell where a row and a column
    // cross counts once.
    scoreCtr->ShowText(bonus, lines.count(), sum * (1.0f / float(lines.blocks.size())));
  }
  PlayClip(lines.count() >= 1 ? "success" : "pop");
  // One point per block plus the bonus: 4 blocks completing 2 lines give 4 + 30 = 34. The score
  // rises before UpdatePattems, which draws by scoreInt.
  game->UpScoreTxt(int(placed.size()) + bonus);
  nextViewers->UpdatePattems();
  // Saved last, so that a new set is included; if the move ended the game, the Over state makes
  // this do nothing.
  game->SaveGame();
  return true;
}

}  // namespace games::woodblock
