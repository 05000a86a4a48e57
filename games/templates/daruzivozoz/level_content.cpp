/*
 * Builds the track's objects in code: level parts, colour changers and stars. Levels defines one
 * recipe per shape family and passes it to Part, whose Template creates a root, its end point and
 * then the recipe's content. Ring, Polygon, Cross and Conveyor only work out positions and angles;
 * each bar is made by Segment under an obstacle from MakeObstacle. The builders run after the
 * functions that define them have returned, so they capture data, effects and sizes by value.
 */
#include "games/templates/daruzivozoz/level_content.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "games/templates/daruzivozoz/color_changer.h"
#include "games/templates/daruzivozoz/level_part.h"
#include "games/templates/daruzivozoz/obstacle.h"
#include "games/templates/daruzivozoz/patrol_path.h"
#include "games/templates/daruzivozoz/scale_tween.h"
#include "games/templates/daruzivozoz/star.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/render/sprite_renderer.h"

using namespace platform;

namespace games::daruzivozoz::content {

namespace {

using Data = std::shared_ptr<const GameDataSO>;

// --- sizes (world units) -------------------------------------------------------------------

constexpr float kThickness = 0.28f;  // every segment's width
constexpr float kHitShare = 0.75f;   // a segment hits over this share of its width
constexpr float kStarSize = 0.5f;
constexpr float kBarWidth = 1.3f;           // a travelling row's bars
constexpr int kRowBars = 12;                // wider than any window, with one colour cycle to spare
// Four bars make a colour cycle, so after a jump of 5.2 the same colours line up again. The row is
// 12 * 1.3 = 15.6 wide and runs 2.6 either side of centre, which leaves about 5.2 covered on both
// sides.
constexpr float kRowShift = 4 * kBarWidth;  // one colour cycle, which the conveyor jumps back
constexpr float kChangerDot = 0.3f, kChangerRadius = 0.22f;
constexpr float kPi = 3.14159265f;

// --- pieces ----------------------------------------------------------------------------------

// One coloured segment of an obstacle: passed by a ball of its colour, deadly to the others.
void Segment(GameObject& obstacle, int color, Vec2 at, Vec2 size, float angle) {
  const std::string tag = "Color" + std::to_string(color);
  auto& o = GameObject::Create(tag, &obstacle);
  o.SetTag(tag);
  o.transform().SetLocalPosition({at.x, at.y, 0});
  o.transform().SetLocalEulerAngles({0, 0, angle});
  auto& sprite = o.AddComponent<SpriteRenderer>();
  sprite.sprite = art::RoundedRect(24);
  sprite.size = size;
  sprite.sortingOrder = kSegments;
  auto& box = o.AddComponent<BoxCollider2D>();
  // At a thickness of 0.28 the box is 0.21 high, so a strip of 0.035 along each long edge is drawn
  // but does not hit.
  box.SetSize({size.x, size.y * kHitShare});
  box.SetTrigger(true);
}

// The sign of speed matters: paired shapes get opposite signs so that they turn against each
// other.
struct Turn {
  float speed = 0;  // degrees per second
  bool randomClockwise = false;
};

// A turning obstacle at `at` in its part; a kinematic body carries its segments' colliders.
Obstacle& MakeObstacle(GameObject& part, const std::string& name, Vec2 at, Turn turn,
                       const Data& data) {
  auto& o = GameObject::Create(name, &part);
  o.transform().SetLocalPosition({at.x, at.y, 0});
  o.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  auto& obstacle = o.AddComponent<Obstacle>();
  obstacle._data = data;
  obstacle._rotateSpeed = turn.speed;
  obstacle._randomClockwise = turn.randomClockwise;
  return obstacle;
}

// A ring of `colors` arcs, each of `tiles` short segments.
void Ring(Obstacle& obstacle, float radius, int colors = 4, int tiles = 4) {
  const int count = colors * tiles;
  const float step = 360.0f / float(count);
  // With radius 1.6 and 16 tiles the share of the circumference is about 0.628, stretched to 0.679
  // to close the gaps between straight tiles.
  const float length = 2 * kPi * radius / float(count) * 1.08f;  // tiles overlap a little
  for (int i = 0; i < count; ++i) {
    const float a = (float(i) + 0.5f) * step;
    const float rad = a * kPi / 180;
    // Integer division groups the tiles: 0 to 3 get colour 0, 4 to 7 colour 1. Adding 90 degrees
    // lays each tile along the circle instead of across it.
    Segment(obstacle.gameObject(), i / tiles, {radius * std::cos(rad), radius * std::sin(rad)},
            {length, kThickness}, a + 90);
  }
}

// A regular polygon of `sides` bars, one colour each, of the given side length.
void Polygon(Obstacle& obstacle, int sides, float side) {
  // A square of side 2.6 gives 1.3, since the tangent of 45 degrees is 1.
  const float inner = side / (2 * std::tan(kPi / float(sides)));  // centre to the middle of a side
  for (int i = 0; i < sides; ++i) {
    const float a = -90 + float(i) * 360.0f / float(sides);
    const float rad = a * kPi / 180;
    // The extra thickness extends each bar by 0.14 at both ends, so neighbouring bars meet at the
    // corners.
    Segment(obstacle.gameObject(), i, {inner * std::cos(rad), inner * std::sin(rad)},
            {side + kThickness, kThickness}, a + 90);
  }
}

// Four arms from the centre, one colour each.
void Cross(Obstacle& obstacle, float arm) {
  for (int i = 0; i < 4; ++i) {
    const float a = float(i) * 90;
    const float rad = a * kPi / 180;
    // A segment is placed by its middle, so half the arm's length puts the inner end on the
    // centre: an arm of 1.5 sits at 0.75 and spans 0 to 1.5.
    Segment(obstacle.gameObject(), i, {arm / 2 * std::cos(rad), arm / 2 * std::sin(rad)},
            {arm, kThickness}, a);
  }
}

// A row of bars in colour order that runs sideways like a conveyor: `direction` +1 to the
// right, -1 to the left, jumping back one colour cycle at the end of each run.
void Conveyor(Obstacle& obstacle, float speed, float direction) {
  // Centres the row on the obstacle: bar 0 stands at -5.5 * 1.3 = -7.15 and bar 11 at +7.15.
  for (int i = 0; i < kRowBars; ++i)
    Segment(obstacle.gameObject(), i % 4, {(float(i) - float(kRowBars - 1) / 2) * kBarWidth, 0},
            {kBarWidth * 0.96f, kThickness}, 0);
  auto& path = GameObject::Create("_path", &obstacle.gameObject());
  path.AddComponent<PatrolPath>();
  // The order of the waypoints sets the direction: +1 creates -2.6 then 2.6, and -1 the reverse.
  // The speed itself therefore stays positive.
  for (float x : {-direction * kRowShift / 2, direction * kRowShift / 2})
    GameObject::Create("Waypoint", &path).transform().SetLocalPosition({x, 0, 0});
  obstacle._path = *path.GetComponent<PatrolPath>();
  obstacle.usePath = true;
  obstacle.pingpong = false;
  obstacle.moveSpeed = speed;
}

// Sends an obstacle to and fro between `left` and `right` of where it stands.
void Sway(Obstacle& obstacle, float left, float right, float speed) {
  auto& path = GameObject::Create("_path", &obstacle.gameObject());
  path.AddComponent<PatrolPath>();
  for (float x : {left, right})
    GameObject::Create("Waypoint", &path).transform().SetLocalPosition({x, 0, 0});
  obstacle._path = *path.GetComponent<PatrolPath>();
  obstacle.usePath = true;
  obstacle.moveSpeed = speed;
}

// A level part `height` units tall whose content `build` places above its origin.
LevelPartTemplate Part(const std::string& name, float height, bool fourColor,
                       std::function<void(GameObject&)> build) {
  // Copies the name, height, flag and build function into the template, because its builder
  // outlives this call.
  Template t{name, [=](GameObject* parent) -> GameObject& {
               auto& root = GameObject::Create(name, parent);
               auto& end = GameObject::Create("_endPoint", &root);
               end.transform().SetLocalPosition({0, height, 0});
               auto& part = root.AddComponent<LevelPart>();
               part._endPoint = end.transform();
               part._is4Color = fourColor;
               build(root);
               return root;
             }};
  // The flag is kept beside the template as well as on the part, so it can be read before any copy
  // is built.
  return {t, fourColor};
}

}  // namespace

void MakeStar(GameObject& parent, Vec2 at, const Template& fx) {
  auto& o = GameObject::Create("Star", &parent);
  o.SetTag("Star");
  o.transform().SetLocalPosition({at.x, at.y, 0});
  auto& sprite = o.AddComponent<SpriteRenderer>();
  sprite.sprite = art::StarShape(5, 128, 0.48f);
  sprite.size = {kStarSize, kStarSize};
  sprite.color = palette::Card;
  sprite.sortingOrder = kStar;
  // The radius is 0.225, slightly inside the star's half size of 0.25.
  o.AddComponent<CircleCollider2D>().SetRadius(kStarSize * 0.45f);
  o.GetComponent<CircleCollider2D>()->SetTrigger(true);
  o.AddComponent<Star>()._collectedVFX = fx;
  auto& pulse = o.AddComponent<ScaleTween>();
  pulse.to = {1.15f, 1.15f, 1};
  pulse.duration = 0.45f;
  pulse.easeType = Ease::InOutQuad;
}

LevelDataSO Levels(Data data, const Template& fx) {
  auto ring = [=](const std::string& name, float radius, Turn turn) {
    // Leaves 0.4 beyond the ring's midline at both ends: radius 1.6 gives a part 4 tall with its
    // centre at 2.
    return Part(name, 2 * radius + 0.8f, true, [=](GameObject& p) {
      Ring(MakeObstacle(p, "Obstacle", {0, radius + 0.4f}, turn, data), radius);
      MakeStar(p, {0, radius + 0.4f}, fx);
    });
  };
  auto polygon = [=](const std::string& name, int sides, float side, Turn turn, float sway) {
    // A turning polygon sweeps a circle through its corners, so the room is measured to a corner
    // plus the thickness. For a square of side 2.6 that is about 1.84 + 0.28 = 2.12, and the part
    // is about 4.84 tall.
    const float outer = side / (2 * std::sin(kPi / float(sides))) + kThickness;
    // A triangle uses only colours 0 to 2, so any side count but 4 marks the part as not
    // four-coloured.
    return Part(name, 2 * outer + 0.6f, sides == 4, [=](GameObject& p) {
      Obstacle& o = MakeObstacle(p, "Obstacle", {0, outer + 0.3f}, turn, data);
      Polygon(o, sides, side);
      if (sway > 0) Sway(o, -sway, sway, 0.9f);
      MakeStar(p, {0, outer + 0.3f}, fx);
    });
  };
  auto conveyors = [=](const std::string& name, std::vector<float> speeds) {
    const float gap = 1.5f;
    return Part(name, gap * float(speeds.size()) + 0.4f, true, [=](GameObject& p) {
      // The sign of a speed becomes the direction and its size the pace. Two rows stand at 0.5 and
      // 2.0 in a part 3.4 tall, with the star at 2.75, half a gap above the last row.
      for (size_t i = 0; i < speeds.size(); ++i)
        Conveyor(MakeObstacle(p, "Obstacle", {0, 0.5f + gap * float(i)}, {}, data),
                 std::abs(speeds[i]), speeds[i] > 0 ? 1.0f : -1.0f);
      MakeStar(p, {0, 0.5f + gap * (float(speeds.size()) - 0.5f)}, fx);
    });
  };
  auto crosses = [=](const std::string& name, std::vector<float> xs, float speed) {
    return Part(name, 3.4f, true, [=](GameObject& p) {
      // Crosses left of the middle turn opposite to the others. At x = -1.3 an arm of 1.5 reaches
      // 0.2 past the middle, so even a single cross sweeps the centre line.
      for (float x : xs)
        Cross(MakeObstacle(p, "Obstacle", {x, 1.7f}, {x < 0 ? speed : -speed, false}, data), 1.5f);
      MakeStar(p, {0, 2.9f}, fx);
    });
  };
  auto doubleRing = [=](const std::string& name, float outer, float inner, float speed) {
    return Part(name, 2 * outer + 0.8f, true, [=](GameObject& p) {
      const float y = outer + 0.4f;
      Ring(MakeObstacle(p, "Obstacle", {0, y}, {speed, false}, data), outer);
      // The inner ring turns the other way and faster: 60 outside gives -78 inside.
      Ring(MakeObstacle(p, "Inner", {0, y}, {-speed * 1.3f, false}, data), inner);
      MakeStar(p, {0, y}, fx);
    });
  };
  auto ringStack = [=](const std::string& name, float radius, float speed) {
    return Part(name, 4 * radius + 1.4f, true, [=](GameObject& p) {
      for (int i = 0; i < 2; ++i) {
        // For radius 1.5 the centres are 1.9 and 5.5; the upper ring ends at 7.0, and 0.4 more
        // gives the height of 7.4.
        const float y = radius + 0.4f + float(i) * (2 * radius + 0.6f);
        Ring(MakeObstacle(p, "Obstacle", {0, y}, {i == 0 ? speed : -speed, false}, data), radius);
        MakeStar(p, {0, y}, fx);
      }
    });
  };

  LevelDataSO levels;
  levels.levelCollection = {
      {{ring("Ring", 1.6f, {60, false}), polygon("Square", 4, 2.6f, {55, true}, 0),
        conveyors("Conveyor", {1.1f}), crosses("Cross", {-1.3f}, 70)}},
      {{ring("FastRing", 1.6f, {95, true}), polygon("Triangle", 3, 3.2f, {80, true}, 0),
        doubleRing("DoubleRing", 2.0f, 1.4f, 60), conveyors("TwinConveyor", {1.4f, -1.4f})}},
      {{polygon("SwaySquare", 4, 2.5f, {120, true}, 1.0f), crosses("TwinCross", {-1.3f, 1.3f}, 100),
        ringStack("RingStack", 1.5f, 110), polygon("FastTriangle", 3, 3.2f, {140, true}, 0),
        conveyors("TripleConveyor", {1.6f, -1.9f, 2.2f})}},
  };
  return levels;
}

Template ColorChangerTemplate(Data data, int colors, const Template& fx) {
  return {"ColorChanger" + std::to_string(colors), [=](GameObject* parent) -> GameObject& {
            auto& root = GameObject::Create("ColorChanger", parent);
            root.SetTag("ColorChanger");
            // The dots must be the root's first children, in colour order, because
            // ColorChanger::Start paints children by index. Three colours stand at 90, 210 and 330
            // degrees.
            for (int i = 0; i < colors; ++i) {
              const float rad = (90 + float(i) * 360.0f / float(colors)) * kPi / 180;
              auto& dot = GameObject::Create("Dot" + std::to_string(i), &root);
              dot.transform().SetLocalPosition(
                  {kChangerRadius * std::cos(rad), kChangerRadius * std::sin(rad), 0});
              auto& sprite = dot.AddComponent<SpriteRenderer>();
              sprite.sprite = art::Circle(64);
              sprite.size = {kChangerDot, kChangerDot};
              sprite.sortingOrder = kChanger;
            }
            auto& trigger = root.AddComponent<CircleCollider2D>();
            // Reaches the dots' outer edge: 0.22 + 0.15 = 0.37.
            trigger.SetRadius(kChangerRadius + kChangerDot / 2);
            trigger.SetTrigger(true);
            auto& changer = root.AddComponent<ColorChanger>();
            // Matches the number of dots, so a three-dot wheel gives the ball only colours 0 to 2,
            // those a triangle has.
            changer.randomColorCount = colors;
            changer._colorData = data;
            changer._colorChangerFx = fx;
            return root;
          }};
}

}  // namespace games::daruzivozoz::content
