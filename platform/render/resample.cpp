/*
 * Scales a picture, or a cropped part of it, and can give its borders a size of their own. For
 * each axis MakeTaps lists which source pixels feed a destination pixel and with what weight;
 * Resample applies the horizontal taps first and the vertical ones to that result. Colours are
 * multiplied by alpha on the way in and divided by it on the way out, so transparent pixels do not
 * tint their neighbours.
 */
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

// The source pixels each destination pixel is made of, in one array: those of pixel d are
// taps[first[d]] to taps[first[d + 1] - 1].
struct Taps {
  std::vector<int> first;
  std::vector<Tap> taps;
};

// A tap still tagged with its destination, until MakeTaps has grouped them.
struct DestTap {
  int dest;
  Tap tap;
};

// For each destination pixel of [d0, d1), the source pixels of [s0, s1) it is made of.
void AddSegment(std::vector<DestTap>& out, int d0, int d1, int s0, int s1) {
  if (d1 <= d0 || s1 <= s0) return;
  const float scale = float(s1 - s0) / float(d1 - d0);
  for (int d = d0; d < d1; ++d) {
    if (scale >= 1) {  // shrinking: average the covered source span
      // Taking 5 pixels to 2 gives a scale of 2.5: pixel 0 covers 0 to 2.5 and takes sources 0, 1
      // and 2 with weights 0.4, 0.4 and 0.2.
      float a = s0 + (d - d0) * scale, b = a + scale;
      for (int s = int(std::floor(a)); s < int(std::ceil(b)); ++s) {
        float w = std::min(b, float(s + 1)) - std::max(a, float(s));
        // Rounding can carry b slightly past s1; the clamp keeps the tap inside the segment.
        if (w > 0) out.push_back({d, {std::clamp(s, s0, s1 - 1), w / scale}});
      }
    } else {  // enlarging: blend the two nearest source pixels
      // The halves line up pixel centres. Taking 2 pixels to 4, pixel 1 lands at 1.5 * 0.5 - 0.5 =
      // 0.25: three quarters of source 0 and one quarter of source 1.
      float x = s0 + (d - d0 + 0.5f) * scale - 0.5f;
      int i = int(std::floor(x));
      float t = x - i;
      // At a segment's ends both taps may clamp to the same pixel. The weights still add up to 1,
      // and no colour leaks in from the segment next to it.
      out.push_back({d, {std::clamp(i, s0, s1 - 1), 1 - t}});
      out.push_back({d, {std::clamp(i + 1, s0, s1 - 1), t}});
    }
  }
}

// Splits one axis into near border, middle and far border, each scaled by itself. A source of 10
// with borders of 3, drawn 20 wide with the same borders, stretches only its middle, from 4 pixels
// to 14.
Taps MakeTaps(int dest, int source, int lo, int hi, int destLo, int destHi) {
  std::vector<DestTap> all;
  AddSegment(all, 0, destLo, 0, lo);
  AddSegment(all, destLo, dest - destHi, lo, source - hi);
  AddSegment(all, dest - destHi, dest, source - hi, source);
  // Borders that do not fit make segments overlap: group by destination, keeping their order.
  Taps out;
  // Counts go in one place late so that the running sum turns them into start positions: counts of
  // 2, 1 and 3 become 0, 2, 3, 6.
  out.first.assign(size_t(dest) + 1, 0);
  for (const DestTap& t : all) ++out.first[size_t(t.dest) + 1];
  for (int d = 0; d < dest; ++d) out.first[size_t(d) + 1] += out.first[size_t(d)];
  out.taps.resize(all.size());
  // The next free slot for each destination, copied because first has to keep the starts.
  std::vector<int> next(out.first.begin(), out.first.end() - 1);
  for (const DestTap& t : all) out.taps[size_t(next[size_t(t.dest)]++)] = t.tap;
  return out;
}

// std::lround for values of at least 0, without the library call per channel.
uint8_t RoundToByte(float v) {
  int r = int(v);
  return uint8_t(v - float(r) >= 0.5f ? r + 1 : r);
}

}  // namespace

PictureRef Resample(const Picture& whole, int width, int height, const PictureBorder* border,
                    int cropX, int cropY, int cropWidth, int cropHeight) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  std::shared_ptr<Picture> part;
  // A crop width or height of 0 or less means the whole picture. The corner is clamped before the
  // size, which leaves at least one pixel to copy.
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
  const Taps xs = MakeTaps(width, sw, from.left, from.right, scaled(to.left), scaled(to.right));
  const Taps ys = MakeTaps(height, sh, from.top, from.bottom, scaled(to.top), scaled(to.bottom));

  // Premultiplied source, then rows, then columns.
  const auto& src = picture.bytes();
  std::vector<float> pre(size_t(sw) * sh * 4);
  for (size_t i = 0; i < size_t(sw) * sh; ++i) {
    float a = src[i * 4 + 3] / 255.0f;
    for (int c = 0; c < 3; ++c) pre[i * 4 + c] = src[i * 4 + c] / 255.0f * a;
    pre[i * 4 + 3] = a;
  }
  // Already at the final width but still with the source's height.
  std::vector<float> rows(size_t(width) * sh * 4, 0);
  for (int y = 0; y < sh; ++y) {
    const float* sourceRow = &pre[size_t(y) * sw * 4];
    float* row = &rows[size_t(y) * width * 4];
    for (int x = 0; x < width; ++x, row += 4)
      for (int k = xs.first[size_t(x)]; k < xs.first[size_t(x) + 1]; ++k) {
        const Tap& t = xs.taps[size_t(k)];
        const float* p = sourceRow + size_t(t.source) * 4;
        for (int c = 0; c < 4; ++c) row[c] += p[c] * t.weight;
      }
  }

  auto out = std::make_shared<Picture>(width, height, picture.name());
  // Read from whole, because a cropped part carries only default values.
  out->pixelsPerUnit = whole.pixelsPerUnit;
  out->pivot = whole.pivot;
  auto& bytes = out->mutableBytes();
  std::vector<float> line(size_t(width) * 4);
  for (int y = 0; y < height; ++y) {
    std::fill(line.begin(), line.end(), 0.0f);
    for (int k = ys.first[size_t(y)]; k < ys.first[size_t(y) + 1]; ++k) {
      const Tap& t = ys.taps[size_t(k)];
      const float* row = &rows[size_t(t.source) * width * 4];
      for (size_t i = 0; i < line.size(); ++i) line[i] += row[i] * t.weight;
    }
    uint8_t* d = &bytes[size_t(y) * width * 4];
    for (int x = 0; x < width; ++x, d += 4) {
      const float* px = &line[size_t(x) * 4];
      float a = std::clamp(px[3], 0.0f, 1.0f);
      if (a == 1) {  // opaque (most pixels): nothing to divide
        for (int c = 0; c < 3; ++c) d[c] = RoundToByte(std::clamp(px[c], 0.0f, 1.0f) * 255);
        d[3] = 255;
        continue;
      }
      // With alpha at 0 there is no colour to recover, so the channels become 0 instead of
      // dividing by zero.
      for (int c = 0; c < 3; ++c)
        d[c] = a > 0 ? RoundToByte(std::clamp(px[c] / a, 0.0f, 1.0f) * 255) : 0;
      d[3] = RoundToByte(a * 255);
    }
  }
  return out;
}

}  // namespace platform
