/*
 * Holds the board as a flat array of colour indexes, row after row, with two parallel arrays for
 * the drop preview and the cells it would clear. A placement is tested with InvalidPoint, written
 * by CheckSelectedBlock and followed by CheckGrid, which empties full lines. Changes to the arrays
 * are shown through Paint.
 */
#include "games/arcade/woodblock/grid.h"

#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"

using namespace platform;

namespace games::woodblock {
namespace {
constexpr int kBonus[] = {0, 10, 30, 60, 100, 150, 250, 500, 1000};
constexpr Color kGrey = Color::Hex(0x8A8494);
constexpr float kDropScale = 1.25f, kDropSeconds = 0.15f;
}  // namespace

int Grid::Bonus(int lines) {
  if (lines <= 0) return 0;
  // Three lines give 60, and eight or more share the last entry, 1000.
  return kBonus[lines >= 8 ? 8 : lines];
}

void Grid::Awake() {
  // A board that already has the right size keeps its cells.
  if (cells_.size() != size_t(numberRow * numberCol)) Clear();
}

void Grid::Clear() {
  // The three arrays share the index r * numberCol + c, so they must have the same size.
  const size_t n = size_t(numberRow * numberCol);
  cells_.assign(n, kEmpty);
  shadow_.assign(n, kEmpty);
  lit_.assign(n, false);
  grey_ = false;
  for (int r = 0; r < numberRow; ++r)
    for (int c = 0; c < numberCol; ++c) Paint(r, c);
}

void Grid::SetCell(int r, int c, int color) {
  cells_[size_t(r * numberCol + c)] = color;
  Paint(r, c);
}

bool Grid::InvalidPoint(const Pattem& list, int r, int c) const {
  // An empty piece has no anchor to measure from, so it counts as invalid everywhere.
  if (list.empty()) return true;
  const int r0 = list.front().indexRow, c0 = list.front().indexCol;
  for (const CubeUnit& b : list) {
    // Offsets count from the anchor: with the anchor's offset at (1, 0) and placed at cell (4, 5),
    // a block at offset (2, 1) lands on (5, 6).
    const int row = b.indexRow - r0 + r, col = b.indexCol - c0 + c;
    // The bounds test comes first, so Occupied is asked only about cells on the board.
    if (!Inside(row, col) || Occupied(row, col)) return true;
  }
  return false;
}

bool Grid::InvalidPlacePattem(const Pattem& list) const {
  for (int r = 0; r < numberRow; ++r)
    for (int c = 0; c < numberCol; ++c)
      if (!InvalidPoint(list, r, c)) return false;
  return true;
}

Pattem Grid::CheckSelectedBlock(const Pattem& list, int r, int c, int color) {
  // The cells are filled in on a copy, so the caller's piece stays as it was. The piece must be
  // non-empty and have passed InvalidPoint here, since neither is tested again.
  Pattem placed = list;
  const int r0 = list.front().indexRow, c0 = list.front().indexCol;
  auto& tweens = Engine::Current().Get<TweenRunner>();
  for (CubeUnit& b : placed) {
    b.row = b.indexRow - r0 + r;
    b.col = b.indexCol - c0 + c;
    SetCell(b.row, b.col, color);
    if (auto* view =
            blockViews.empty() ? nullptr : blockViews[size_t(b.row * numberCol + b.col)].get()) {
      // The view jumps to 1.25 times its size and eases back to 1.
      view->transform().SetLocalScale(Vec3::One() * kDropScale);
      tweens.ScaleTo(view->transform(), 1.0f, kDropSeconds).SetEase(Ease::OutQuad);
    }
  }
  return placed;
}

std::vector<bool> Grid::Taken() const {
  std::vector<bool> taken(cells_.size());
  for (size_t i = 0; i < cells_.size(); ++i) taken[i] = cells_[i] != kEmpty;
  return taken;
}

// Judges the flags it is given, not the board, so the same code serves a real clearing and the
// preview of one.
ClearedLines Grid::FullLines(const std::vector<bool>& taken) const {
  ClearedLines lines;
  for (int c = 0; c < numberCol; ++c) {
    bool full = true;
    for (int r = 0; r < numberRow && full; ++r) full = taken[size_t(r * numberCol + c)];
    if (full) lines.cols.push_back(c);
  }
  // A cell of a full column stays taken until the rows are judged, so a row through it counts.
  for (int r = 0; r < numberRow; ++r) {
    bool full = true;
    for (int c = 0; c < numberCol && full; ++c) full = taken[size_t(r * numberCol + c)];
    if (full) lines.rows.push_back(r);
  }
  std::vector<bool> listed(taken.size(), false);
  auto add = [&](int r, int c) {
    // A cell where a full row and a full column cross is listed once: on an 8 by 8 board the two
    // lines give 15 blocks, not 16.
    if (listed[size_t(r * numberCol + c)]) return;
    listed[size_t(r * numberCol + c)] = true;
    lines.blocks.push_back({Types::O0, r, c, 0, 0});
  };
  for (int c : lines.cols)
    for (int r = 0; r < numberRow; ++r) add(r, c);
  for (int r : lines.rows)
    for (int c = 0; c < numberCol; ++c) add(r, c);
  return lines;
}

ClearedLines Grid::CheckGrid() {
  ClearedLines lines = FullLines(Taken());
  for (const CubeUnit& b : lines.blocks) SetCell(b.row, b.col, kEmpty);
  return lines;
}

ClearedLines Grid::LinesCompletedBy(const Pattem& list, int r, int c) const {
  // The piece is marked in a copy of the flags, so the board does not change. As in
  // CheckSelectedBlock, its cells must be on the board.
  std::vector<bool> taken = Taken();
  const int r0 = list.front().indexRow, c0 = list.front().indexCol;
  for (const CubeUnit& b : list)
    taken[size_t((b.indexRow - r0 + r) * numberCol + (b.indexCol - c0 + c))] = true;
  return FullLines(taken);
}

void Grid::ShowShadow(const Pattem& list, int r, int c, int color) {
  // Marks from the previous position are wiped first, or they would stay beside the new ones.
  HideShadow();
  const int r0 = list.front().indexRow, c0 = list.front().indexCol;
  for (const CubeUnit& b : list)
    shadow_[size_t((b.indexRow - r0 + r) * numberCol + (b.indexCol - c0 + c))] = color;
  // Lit cells cover the whole of each line the piece would complete, placed blocks included.
  for (const CubeUnit& b : LinesCompletedBy(list, r, c).blocks)
    lit_[size_t(b.row * numberCol + b.col)] = true;
  for (int row = 0; row < numberRow; ++row)
    for (int col = 0; col < numberCol; ++col) Paint(row, col);
}

void Grid::HideShadow() {
  // Remembers whether a preview was there, so a call without one skips the repaint.
  bool any = false;
  for (size_t i = 0; i < shadow_.size(); ++i) {
    any = any || shadow_[i] != kEmpty || lit_[i];
    shadow_[i] = kEmpty;
    lit_[i] = false;
  }
  if (!any) return;
  for (int r = 0; r < numberRow; ++r)
    for (int c = 0; c < numberCol; ++c) Paint(r, c);
}

void Grid::TurnGrey() {
  // The board stays grey until Clear resets the flag.
  grey_ = true;
  for (int r = 0; r < numberRow; ++r)
    for (int c = 0; c < numberCol; ++c) Paint(r, c);
}

void Grid::Paint(int r, int c) {
  const size_t i = size_t(r * numberCol + c);
  // Cells without a view are skipped, so the board's logic also works with no views attached.
  if (i >= blockViews.size() || !blockViews[i]) return;
  Image& view = *blockViews[i];
  auto colorOf = [&](int index) {
    return index >= 0 && index < int(colors.size()) ? colors[size_t(index)] : Color::White();
  };
  // A placed block hides any preview in the same cell.
  const int shown = cells_[i] != kEmpty ? cells_[i] : shadow_[i];
  view.gameObject().SetActive(shown != kEmpty);
  if (shown == kEmpty) return;
  // Grey outranks the highlight, which outranks the cell's own colour; an index outside the
  // palette shows as white.
  Color color = grey_ ? kGrey : lit_[i] ? highlightColor : colorOf(shown);
  // Only preview cells outside a completed line are made translucent.
  if (cells_[i] == kEmpty && !lit_[i]) color = color.WithAlpha(shadowAlpha);
  view.SetColor(color);
}

}  // namespace games::woodblock
