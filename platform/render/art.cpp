/*
 * Paints small pictures by evaluating signed distance functions at each pixel centre and turning
 * the distance into soft-edged coverage. Most public functions build a text key from their
 * arguments and hand it to a shared cache, which makes the picture on the first request and
 * returns the same one afterwards. Making it stores a painter that runs later, when the pixels are
 * first needed, so painters hold copies of what they use. Inside a painter, primitive shapes are
 * combined into new distance functions and laid over one another from back to front.
 */
#include "platform/render/art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/mathf.h"
#include "platform/render/palette.h"

namespace platform::art {
namespace {

// Signed distance in pixels from a point (y up, origin at the picture's centre); < 0 inside.
using Shape = std::function<float(Vec2)>;

// Pictures live for the app; the same request returns the same picture.
PictureRef Cached(const std::string& key, const std::function<PictureRef()>& make) {
  // Entries stay for good, so a key must spell out whatever changes the pixels, plus a prefix of
  // its own for the kind of picture.
  static std::unordered_map<std::string, PictureRef> cache;  // asked for by every widget made
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  return cache[key] = make();
}

// A picture painted by `paint` when its pixels are first needed.
PictureRef Lazy(int width, int height, const std::string& name,
                std::function<void(Picture&)> paint) {
  // The painter outlives the call that built it. That is why painters capture by value, while the
  // lambdas passed to Cached, which run at once, may capture by reference.
  return std::make_shared<Picture>(width, height, name, std::move(paint));
}

// Source-over blending of straight-alpha colours. White at alpha 0.5 over black at alpha 0.5 gives
// alpha 0.75 and channels of 0.5 / 0.75 = 0.67. Dividing by the result's alpha undoes the
// weighting, so a fully transparent result must return before it.
Color Over(Color dst, Color src) {
  float a = src.a + dst.a * (1 - src.a);
  if (a <= 0) return Color::Clear();
  auto mix = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
  return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), a};
}

// Paints `shape` in `color`; coverage falls off over `soft` pixels at the edge.
void Paint(Picture& pic, const Shape& shape, Color color, float soft = 1.0f) {
  // Shapes count from the centre with y up, while picture rows run down from the top. In a
  // 128-pixel picture, pixel (0, 0) is sampled at (-63.5, 63.5).
  const float cx = pic.width() / 2.0f, cy = pic.height() / 2.0f;
  for (int y = 0; y < pic.height(); ++y) {
    for (int x = 0; x < pic.width(); ++x) {
      Vec2 p{x + 0.5f - cx, cy - (y + 0.5f)};
      // With `soft` at 1, a centre half a pixel inside is fully covered, one on the edge gets 0.5
      // and one half a pixel outside gets nothing. A larger `soft` widens the same ramp around the
      // edge.
      float coverage = mathf::Clamp01(0.5f - shape(p) / soft);
      if (coverage <= 0) continue;
      pic.SetPixel(x, y, Over(pic.GetPixel(x, y), color.WithAlpha(color.a * coverage)));
    }
  }
}

// Measures the real distance on both sides of the rim, which keeps the edge equally soft all
// round.
Shape Disc(Vec2 c, float r) {
  return [=](Vec2 p) { return (p - c).Length() - r; };
}

// `half` includes the rounded corners. With half 10 by 10 and radius 4, the point (10, 0) gives q
// = (4, -6), a length of 4, and 4 - 4 = 0: on the edge. The corner (10, 10) gives 5.66 - 4 = 1.66,
// outside.
Shape Box(Vec2 c, Vec2 half, float radius) {
  return [=](Vec2 p) {
    Vec2 q{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

// Clamping t keeps the nearest point between the ends. The floor on the divisor covers a segment
// of no length, which then measures as the distance to `a`.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float t = mathf::Clamp01(Vec2::Dot(p - a, ab) / std::max(Vec2::Dot(ab, ab), 1e-6f));
  return (p - (a + ab * t)).Length();
}

// The size of the result is the distance to the nearest edge and the sign comes from counting edge
// crossings to the right of the point: an odd count means inside. j trails i and starts at the
// last corner, which closes the outline.
Shape Poly(std::vector<Vec2> pts) {
  return [pts = std::move(pts)](Vec2 p) {
    float d = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      d = std::min(d, SegmentDistance(p, pts[j], pts[i]));
      // Comparing both ends with the same strict test counts a shared corner once. It also skips
      // horizontal edges, so the division below cannot be by zero.
      if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
          p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
        inside = !inside;
    }
    return inside ? -d : d;
  };
}

// A point is inside the union when it is inside either shape, so the smaller distance decides.
Shape Union(Shape a, Shape b) {
  return [=](Vec2 p) { return std::min(a(p), b(p)); };
}
// Negating b swaps its inside and outside; the maximum then keeps what lies in a but not in b.
Shape Subtract(Shape a, Shape b) {
  return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}
// Moving the shape by `by` is the same as moving the sampled point the other way.
Shape Offset(Shape a, Vec2 by) {
  return [=](Vec2 p) { return a(p - by); };
}

// Corners alternate between tip and notch, starting with a tip straight up. Five points give ten
// corners, 36 degrees apart.
std::vector<Vec2> StarPoints(int points, float outer, float inner) {
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    float angle = mathf::Pi / 2 + i * mathf::Pi / points;
    float r = i % 2 ? inner : outer;
    pts.push_back({std::cos(angle) * r, std::sin(angle) * r});
  }
  return pts;
}

// A sliced picture: a square of corner radius r with a 1-pixel stretchable middle.
PictureRef SlicedSquare(int r, int pad, const std::string& name, const Shape& shape, Color color,
                        float soft) {
  // For r = 32 and pad = 0 the picture is 66 pixels across with borders of 32, leaving 2 in the
  // middle to stretch.
  int size = 2 * (r + pad) + 2;
  auto pic = Lazy(size, size, name, [=](Picture& p) { Paint(p, shape, color, soft); });
  int edge = r + pad;
  // Set at once rather than in the painter, so layout can read the border before the pixels exist.
  pic->border = {edge, edge, edge, edge};
  return pic;
}

}  // namespace

// The half pixel taken off the radius leaves room for the soft edge, which would otherwise be cut
// flat at the picture's sides.
PictureRef Circle(int d) {
  return Cached("circle" + std::to_string(d), [&] {
    return Lazy(d, d, "Circle",
                [=](Picture& pic) { Paint(pic, Disc({}, d / 2.0f - 0.5f), Color::White()); });
  });
}

PictureRef Ring(int d, int thickness) {
  return Cached("ring" + std::to_string(d) + "_" + std::to_string(thickness), [&] {
    return Lazy(d, d, "Ring", [=](Picture& pic) {
      // At 128 and thickness 10 the band runs from radius 53.5 to 63.5. A thickness beyond r gives
      // the hole a negative radius, so it cuts nothing and the disc stays filled.
      float r = d / 2.0f - 0.5f;
      Paint(pic, Subtract(Disc({}, r), Disc({}, r - thickness)), Color::White());
    });
  });
}

PictureRef RoundedRect(int radius) {
  // Asked for by every panel and button a scene builds: found by the radius alone, without a
  // key to spell out and hash.
  static std::unordered_map<int, PictureRef> byRadius;
  // The first request inserts an empty entry and fills it through this reference, which stays
  // valid even if the map rehashes.
  PictureRef& known = byRadius[radius];
  if (!known)
    known = Cached("rrect" + std::to_string(radius), [&] {
      // The box reaches the picture's sides exactly: at radius 32 the outermost centres lie at
      // 32.5 of 33, half a pixel inside, so straight sides are fully covered and just the corners
      // are soft.
      float half = radius + 1.0f;
      return SlicedSquare(radius, 0, "RoundedRect", Box({}, {half, half}, float(radius)),
                          Color::White(), 1.0f);
    });
  return known;
}

PictureRef RoundedOutline(int radius, int thickness) {
  return Cached("routline" + std::to_string(radius) + "_" + std::to_string(thickness), [&] {
    float half = radius + 1.0f;
    Shape outer = Box({}, {half, half}, float(radius));
    // Shrinking the corner radius with the size keeps both corners on one centre, so the band
    // stays equally thick round the bend. At radius 32 and thickness 6 the inner box is 27 with
    // radius 26.
    Shape inner =
        Box({}, {half - thickness, half - thickness}, float(std::max(radius - thickness, 0)));
    return SlicedSquare(radius, 0, "RoundedOutline", Subtract(outer, inner), Color::White(), 1.0f);
  });
}

PictureRef SoftShadow(int radius, int blur) {
  return Cached("shadow" + std::to_string(radius) + "_" + std::to_string(blur), [&] {
    float half = radius + 1.0f;
    // The shape sits `blur` pixels inside the picture so the fade-out fits.
    auto shape = Box({}, {half, half}, float(radius));
    // With Paint's ramp of `blur` pixels this shift makes coverage -distance / blur. For a blur of
    // 20 that is 0 on the box's outline, 0.5 ten pixels inside and 1 from twenty pixels inward.
    auto soft = [=](Vec2 p) { return shape(p) + blur / 2.0f; };
    return SlicedSquare(radius, blur, "SoftShadow", soft, Color::White(), float(blur));
  });
}

PictureRef Polygon(int sides, int size) {
  return Cached("poly" + std::to_string(sides) + "_" + std::to_string(size), [&] {
    return Lazy(size, size, "Polygon", [=](Picture& pic) {
      std::vector<Vec2> pts;
      // A pixel of margin keeps the tips and their soft edge within the picture.
      float r = size / 2.0f - 1;
      for (int i = 0; i < sides; ++i) {
        float a = mathf::Pi / 2 + i * 2 * mathf::Pi / sides;
        pts.push_back({std::cos(a) * r, std::sin(a) * r});
      }
      Paint(pic, Poly(pts), Color::White());
    });
  });
}

PictureRef StarShape(int points, int size, float innerRatio) {
  // The ratio enters the key in whole hundredths, 0.5 as 50, so ratios that truncate to the same
  // hundredth share a picture.
  std::string key = "star" + std::to_string(points) + "_" + std::to_string(size) + "_" +
                    std::to_string(int(innerRatio * 100));
  return Cached(key, [&] {
    return Lazy(size, size, "Star", [=](Picture& pic) {
      float r = size / 2.0f - 1;
      Paint(pic, Poly(StarPoints(points, r, r * innerRatio)), Color::White());
    });
  });
}

namespace {
// The ramp is two pixels thick, as it varies along one axis. Dividing by length - 1 makes both end
// colours exact; a length of 1 takes `from` and avoids dividing by zero.
PictureRef Ramp(Color from, Color to, int length, bool vertical) {
  return Lazy(vertical ? 2 : length, vertical ? length : 2, "Gradient", [=](Picture& pic) {
    for (int i = 0; i < length; ++i) {
      Color c = Color::Lerp(from, to, length > 1 ? i / float(length - 1) : 0);
      for (int j = 0; j < 2; ++j) vertical ? pic.SetPixel(j, i, c) : pic.SetPixel(i, j, c);
    }
  });
}
// Channels are cut to 8-bit steps, so colours closer than that can share a gradient.
std::string ColorKey(Color c) {
  return std::to_string(int(c.r * 255)) + "," + std::to_string(int(c.g * 255)) + "," +
         std::to_string(int(c.b * 255)) + "," + std::to_string(int(c.a * 255));
}
}  // namespace

PictureRef VerticalGradient(Color top, Color bottom, int height) {
  return Cached("vgrad" + ColorKey(top) + ColorKey(bottom) + std::to_string(height),
                [&] { return Ramp(top, bottom, height, true); });
}

PictureRef HorizontalGradient(Color left, Color right, int width) {
  return Cached("hgrad" + ColorKey(left) + ColorKey(right) + std::to_string(width),
                [&] { return Ramp(left, right, width, false); });
}

PictureRef Glow(int size) {
  return Cached("glow" + std::to_string(size), [&] {
    return Lazy(size, size, "Glow", [=](Picture& pic) {
      float r = size / 2.0f;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          float d = Vec2{x + 0.5f - r, y + 0.5f - r}.Length() / r;
          // Squaring makes the light fall off quickly: halfway out the alpha is 0.25. Corners lie
          // beyond the radius and clamp to 0.
          float a = mathf::Clamp01(1 - d);
          pic.SetPixel(x, y, Color::White().WithAlpha(a * a));
        }
    });
  });
}

PictureRef TicketIcon() {
  return Cached("icon_ticket", [] {
    return Lazy(160, 112, "Ticket", [=](Picture& pic) {
      // The notch discs are centred 2 pixels beyond the sides, so each bites 12 pixels into the
      // ticket. Drawing the body twice, the dark one 8 pixels lower and first, leaves a dark lip
      // below.
      auto body = [](Vec2 at) {
        Shape b = Box(at, {74, 46}, 14);
        b = Subtract(b, Disc(at + Vec2{-76, 0}, 14));
        return Subtract(b, Disc(at + Vec2{76, 0}, 14));
      };
      Paint(pic, body({0, -5}), palette::TicketDark);
      Paint(pic, body({0, 3}), palette::Ticket);
      Paint(pic, Box({8, 3}, {48, 30}, 8), Color::Hex(0xFFB36B));
      for (int i = 0; i < 5; ++i)  // perforation
        Paint(pic, Disc({-48, -30 + i * 16.0f}, 3.5f), palette::TicketDark);
      Paint(pic, Poly(StarPoints(5, 24, 11)), Color::White());
    });
  });
}

PictureRef CoinIcon() {
  return Cached("icon_coin", [] {
    return Lazy(128, 128, "Coin", [=](Picture& pic) {
      Paint(pic, Disc({0, -3}, 60), palette::GoldDark);
      Paint(pic, Disc({0, 2}, 59), palette::Gold);
      Paint(pic, Subtract(Disc({0, 2}, 46), Disc({0, 2}, 41)), palette::GoldDark.WithAlpha(0.8f));
      Paint(pic, Offset(Poly(StarPoints(5, 28, 13)), {0, 2}), palette::GoldDark);
      // Cutting a disc with a copy shifted down and right leaves a crescent of light at the upper
      // left.
      Paint(pic, Subtract(Disc({-18, 26}, 16), Disc({-12, 20}, 16)),
            Color::White().WithAlpha(0.6f));
    });
  });
}

PictureRef StarIcon() {
  return Cached("icon_star", [] {
    return Lazy(128, 128, "Star", [=](Picture& pic) {
      Paint(pic, Offset(Poly(StarPoints(5, 62, 30)), {0, -2}), Color::Hex(0xE0A200));
      Paint(pic, Offset(Poly(StarPoints(5, 54, 26)), {0, 1}), palette::Star);
      Paint(pic, Offset(Poly(StarPoints(5, 22, 10)), {-10, 16}), Color::White().WithAlpha(0.45f));
    });
  });
}

PictureRef HeartIcon() {
  return Cached("icon_heart", [] {
    return Lazy(128, 128, "Heart", [=](Picture& pic) {
      // Two discs make the lobes and a triangle the point. `grow` pushes all of them outwards, so
      // the larger dark heart painted first shows as a rim round the plain one.
      auto heart = [](float grow) {
        Shape s = Union(Disc({-24, 18}, 30 + grow), Disc({24, 18}, 30 + grow));
        return Union(s, Poly({{-50 - grow, 4}, {50 + grow, 4}, {0, -52 - grow}}));
      };
      Paint(pic, heart(4), Color::Hex(0xC81E45));
      Paint(pic, heart(0), palette::Heart);
      Paint(pic, Disc({-26, 26}, 9), Color::White().WithAlpha(0.55f));
    });
  });
}

PictureRef GemIcon() {
  return Cached("icon_gem", [] {
    return Lazy(128, 128, "Gem", [=](Picture& pic) {
      std::vector<Vec2> outline{{-56, 22}, {-28, 54}, {28, 54}, {56, 22}, {0, -58}};
      // The outline goes down first and shows wherever the facets leave a gap, such as the line
      // between y = 18 and y = 22 that parts crown from base.
      Paint(pic, Poly(outline), Color::Hex(0x1597B8));
      Paint(pic, Poly({{-50, 22}, {-26, 48}, {26, 48}, {50, 22}}), Color::Hex(0x8CEEFF));
      Paint(pic, Poly({{-50, 18}, {50, 18}, {0, -50}}), palette::Gem);
      Paint(pic, Poly({{-18, 18}, {18, 18}, {0, -44}}), Color::Hex(0x7FE9FF));
    });
  });
}

PictureRef Shaded(int width, int height, const std::string& name, Vec2 pivot,
                  const std::function<Color(Vec2)>& shade) {
  // `shade` is copied into the painter because it runs after this call has returned. Rows are
  // flipped so that it sees y growing upwards.
  auto pic = std::make_shared<Picture>(width, height, name, [shade](Picture& p) {
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x)
        p.SetPixel(x, y, shade({x + 0.5f, p.height() - (y + 0.5f)}));
  });
  pic->pivot = pivot;
  return pic;
}

// The same ramp that Paint uses with `soft` at 1, so shaded art gets matching edges.
float Coverage(float distance) { return mathf::Clamp01(0.5f - distance); }

Color Blend(Color base, Color top, float coverage) {
  return Over(base, top.WithAlpha(top.a * coverage));
}

PictureRef AvatarIcon() {
  // A silhouette: the portrait in one colour.
  const Color figure = Color::Hex(0xDCE6FF);
  // Goes through the portrait's own cache entry, so no separate key is needed.
  return Avatar(palette::Secondary, figure, figure, figure);
}

PictureRef Avatar(Color background, Color skin, Color hair, Color shirt) {
  std::string key = "avatar";
  for (Color c : {background, skin, hair, shirt})
    key += "_" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
  return Cached(key, [=] {
    return Lazy(128, 128, "Avatar", [=](Picture& pic) {
      Shape frame = Disc({0, 0}, 63);
      Paint(pic, frame, background);
      // Shoulders and head are cut to the round frame, so the portrait reads as a badge.
      auto inFrame = [frame](Shape s) { return [=](Vec2 p) { return std::max(s(p), frame(p)); }; };
      Paint(pic, inFrame(Disc({0, -86}, 56)), shirt);
      Paint(pic, Disc({0, 12}, 30), skin);
      // Painted after the head so it covers the forehead: it keeps y from 20 up, reaching 49 where
      // the head ends at 42.
      Paint(pic, inFrame([](Vec2 p) {
              // A cap of hair: the top of a slightly larger disc.
              return std::max((p - Vec2{0, 16}).Length() - 33, 20 - p.y);
            }),
            hair);
    });
  });
}

}  // namespace platform::art
