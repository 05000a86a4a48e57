#include "platform/render/resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

struct Tap {
  int source;
  float weight;
};

// For each destination pixel of [d0, d1), the source pixels of [s0, s1) it is made of.
void AddSegment(std::vector<std::vector<Tap>>& taps, int d0, int d1, int s0, int s1) {
  if (d1 <= d0 || s1 <= s0) return;
  const float scale = float(s1 - s0) / float(d1 - d0);
  for (int d = d0; d < d1; ++d) {
    std::vector<Tap>& out = taps[d];
    if (scale >= 1) {  // shrinking: average the covered source span
      float a = s0 + (d - d0) * scale, b = a + scale;
      for (int s = int(std::floor(a)); s < int(std::ceil(b)); ++s) {
        float w = std::min(b, float(s + 1)) - std::max(a, float(s));
        if (w > 0) out.push_back({std::clamp(s, s0, s1 - 1), w / scale});
      }
    } else {  // enlarging: blend the two nearest source pixels
      float x = s0 + (d - d0 + 0.5f) * scale - 0.5f;
      int i = int(std::floor(x));
      float t = x - i;
      out.push_back({std::clamp(i, s0, s1 - 1), 1 - t});
      out.push_back({std::clamp(i + 1, s0, s1 - 1), t});
    }
  }
}

std::vector<std::vector<Tap>> Taps(int dest, int source, int lo, int hi, int destLo, int destHi) {
  std::vector<std::vector<Tap>> taps(size_t(std::max(dest, 0)));
  AddSegment(taps, 0, destLo, 0, lo);
  AddSegment(taps, destLo, dest - destHi, lo, source - hi);
  AddSegment(taps, dest - destHi, dest, source - hi, source);
  return taps;
}

}  // namespace

PictureRef Resample(const Picture& whole, int width, int height, const PictureBorder* border,
                    int cropX, int cropY, int cropWidth, int cropHeight) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  std::shared_ptr<Picture> part;
  if (cropWidth > 0 && cropHeight > 0) {
    cropX = std::clamp(cropX, 0, whole.width() - 1);
    cropY = std::clamp(cropY, 0, whole.height() - 1);
    cropWidth = std::min(cropWidth, whole.width() - cropX);
    cropHeight = std::min(cropHeight, whole.height() - cropY);
    part = std::make_shared<Picture>(cropWidth, cropHeight, whole.name());
    for (int y = 0; y < cropHeight; ++y)
      std::copy_n(&whole.bytes()[(size_t(cropY + y) * whole.width() + cropX) * 4], cropWidth * 4,
                  &part->mutableBytes()[size_t(y) * cropWidth * 4]);
  }
  const Picture& picture = part ? *part : whole;
  const int sw = picture.width(), sh = picture.height();
  PictureBorder from = border ? picture.border : PictureBorder{};
  PictureBorder to = border ? *border : PictureBorder{};
  // Borders that do not fit shrink together.
  float fit = std::min({1.0f, float(width) / std::max(to.left + to.right, 1),
                        float(height) / std::max(to.top + to.bottom, 1)});
  auto scaled = [fit](int v) { return int(std::lround(v * fit)); };
  auto xs = Taps(width, sw, from.left, from.right, scaled(to.left), scaled(to.right));
  auto ys = Taps(height, sh, from.top, from.bottom, scaled(to.top), scaled(to.bottom));

  // Premultiplied source, then rows, then columns.
  const auto& src = picture.bytes();
  std::vector<float> pre(size_t(sw) * sh * 4);
  for (size_t i = 0; i < size_t(sw) * sh; ++i) {
    float a = src[i * 4 + 3] / 255.0f;
    for (int c = 0; c < 3; ++c) pre[i * 4 + c] = src[i * 4 + c] / 255.0f * a;
    pre[i * 4 + 3] = a;
  }
  std::vector<float> rows(size_t(width) * sh * 4, 0);
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < width; ++x)
      for (const Tap& t : xs[x])
        for (int c = 0; c < 4; ++c)
          rows[(size_t(y) * width + x) * 4 + c] +=
              pre[(size_t(y) * sw + t.source) * 4 + c] * t.weight;

  auto out = std::make_shared<Picture>(width, height, picture.name());
  out->pixelsPerUnit = whole.pixelsPerUnit;
  out->pivot = whole.pivot;
  auto& bytes = out->mutableBytes();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float px[4] = {0, 0, 0, 0};
      for (const Tap& t : ys[y])
        for (int c = 0; c < 4; ++c)
          px[c] += rows[(size_t(t.source) * width + x) * 4 + c] * t.weight;
      uint8_t* d = &bytes[(size_t(y) * width + x) * 4];
      float a = std::clamp(px[3], 0.0f, 1.0f);
      for (int c = 0; c < 3; ++c)
        d[c] = uint8_t(std::lround(a > 0 ? std::clamp(px[c] / a, 0.0f, 1.0f) * 255 : 0));
      d[3] = uint8_t(std::lround(a * 255));
    }
  }
  return out;
}

}  // namespace platform
