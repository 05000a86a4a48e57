/*
 * Stores pixels that come into being on first access. Reads and writes go through Pixels, which
 * allocates transparent bytes and runs the painter at most once. GetPixel and SetPixel check
 * bounds before that, so a coordinate outside the picture does not set off painting.
 */
#include "platform/render/picture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace platform {
namespace {
std::atomic<uint64_t> lastId{0};

uint8_t ToByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Picture::Picture(int width, int height, std::string name)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      name_(std::move(name)),
      id_(++lastId) {}

Picture::Picture(int width, int height, std::string name, Painter paint)
    : Picture(width, height, std::move(name)) {
  paint_ = std::move(paint);
}

std::vector<uint8_t>& Picture::Pixels() const {
  // Both sides are at least 1, so an empty buffer can only mean that the pixels are not made yet.
  if (bytes_.empty()) {
    bytes_.assign(size_t(width_) * size_t(height_) * 4, 0);
    // Taken out first: the painter writes through SetPixel, which lands here again.
    if (auto paint = std::exchange(paint_, nullptr)) paint(const_cast<Picture&>(*this));
  }
  return bytes_;
}

Color Picture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const uint8_t* p = &Pixels()[(size_t(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Picture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &Pixels()[(size_t(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

std::optional<Color> Picture::sliceCentreColor() const {
  if (centreVersion_ == int64_t(version_)) return centre_;
  // Set before the early returns, so "no single colour" is remembered as well. Pixel edits go
  // unnoticed here until MarkChanged raises the version.
  centreVersion_ = version_;
  centre_.reset();
  int x0 = border.left, x1 = width_ - border.right, y0 = border.top, y1 = height_ - border.bottom;
  if (x0 >= x1 || y0 >= y1) return centre_;
  const auto& bytes = Pixels();
  const uint8_t* first = &bytes[(size_t(y0) * width_ + x0) * 4];
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (!std::equal(first, first + 4, &bytes[(size_t(y) * width_ + x) * 4])) return centre_;
  centre_ = GetPixel(x0, y0);
  return centre_;
}

}  // namespace platform
