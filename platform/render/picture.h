#pragma once
// A picture in memory: straight-alpha RGBA pixels, row 0 at the top. The engine shares pictures
// between sprites, images and particles; drawing backends upload them to textures on first use.
// Pixels are made when first read or written, so pictures of screens never shown cost nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace platform {

// Pixel widths of the edges that a sliced image keeps unscaled (left, bottom, right, top).
struct PictureBorder {
  int left = 0, bottom = 0, right = 0, top = 0;
  bool empty() const { return left + bottom + right + top == 0; }
};

class Picture {
 public:
  using Painter = std::function<void(Picture&)>;
  // A transparent picture of `width` x `height` pixels (each at least 1).
  Picture(int width, int height, std::string name = "");
  // A picture that `paint` fills (through SetPixel or mutableBytes) when its pixels are first
  // needed; size, pivot and border are known before.
  Picture(int width, int height, std::string name, Painter paint);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }

  Color GetPixel(int x, int y) const;
  // Sets one pixel; coordinates outside the picture are ignored.
  void SetPixel(int x, int y, Color c);
  // Four bytes per pixel, R G B A, rows top to bottom.
  const std::vector<uint8_t>& bytes() const { return Pixels(); }
  std::vector<uint8_t>& mutableBytes() { return Pixels(); }
  // Whether the pixels have been made yet.
  bool painted() const { return !bytes_.empty(); }
  // Call after changing pixels so textures made from the picture are refreshed.
  void MarkChanged() { ++version_; }

  // Unique for the life of the app; textures are cached by it.
  uint64_t id() const { return id_; }
  uint32_t version() const { return version_; }

  // World units: a sprite of this picture is width / pixelsPerUnit units wide.
  float pixelsPerUnit = 100;
  // Point of the picture (0..1, from the bottom-left) that sits at the sprite's position.
  Vec2 pivot{0.5f, 0.5f};
  // Edges kept unscaled when an image is drawn sliced.
  PictureBorder border;
  // The one colour of the part between the borders, when it has one (then drawing fills it
  // instead of stretching pixels); remembered until the pixels change.
  std::optional<Color> sliceCentreColor() const;

 private:
  std::vector<uint8_t>& Pixels() const;

  int width_, height_;
  std::string name_;
  mutable std::vector<uint8_t> bytes_;  // empty until first used
  mutable Painter paint_;
  uint64_t id_;
  uint32_t version_ = 0;
  mutable std::optional<Color> centre_;
  mutable int64_t centreVersion_ = -1;
};

using PictureRef = std::shared_ptr<Picture>;

}  // namespace platform
