/*
 * Holds one waiting piece as a list of blocks and mirrors it in a fixed pool of pictures.
 * SetPattem builds the blocks from the shape, turns them and lays them out; changes to the list go
 * through Layout, which centres the piece and switches off the spare pictures.
 */
#include "games/arcade/woodblock/next_viewer.h"

#include "games/arcade/woodblock/pattem_creater.h"
#include "platform/object/game_object.h"
#include "platform/object/rect_transform.h"

using namespace platform;

namespace games::woodblock {

void NextViewer::SetPattem(const PattemInfor& info, int turns, int blockColor) {
  myType = info.type;
  listBlock = PattemCreater::CreatePattem(info);
  rotateTime = 0;
  color = blockColor;
  state = 1;
  // Turning starts from the unturned shape, so rotateTime and the type are enough to rebuild the
  // piece from a saved game.
  RotatePattem(turns);
  // RotatePattem returns before its own Layout for shapes that never turn, so they need this one.
  Layout();
  ShowView(true);
}

void NextViewer::RotatePattem(int n) {
  if (!PattemCreater::CanRotate(myType)) {
    rotateTime = 0;
    return;
  }
  PattemCreater::Rotate(listBlock, n);
  rotateTime = (rotateTime + n) % 4;
  Layout();
}

void NextViewer::Clear() {
  state = 0;
  listBlock.clear();
  rotateTime = 0;
  Layout();
}

void NextViewer::ShowView(bool shown) {
  for (size_t i = 0; i < blockViews.size(); ++i)
    if (blockViews[i]) blockViews[i]->gameObject().SetActive(shown && i < listBlock.size());
}

void NextViewer::Layout() {
  for (size_t i = 0; i < blockViews.size(); ++i) {
    if (!blockViews[i]) continue;
    Image& view = *blockViews[i];
    view.gameObject().SetActive(i < listBlock.size());
    if (i >= listBlock.size()) continue;
    Vec2 at = PattemCreater::CentreOffset(listBlock, listBlock[i]) * blockSize;
    view.gameObject().rectTransform()->anchoredPosition = at;
    if (color >= 0 && color < int(colors.size())) view.SetColor(colors[size_t(color)]);
  }
}

}  // namespace games::woodblock
