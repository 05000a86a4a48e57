/*
 * Builds the hoop templates in code. Make turns a Hoop description into a template whose function
 * creates the object tree: logic on the root, and under it a body with the picture, the solid
 * edges and the goal area. The parts know nothing of each other; events connected at the end of
 * Make carry a goal, a miss or a rim touch to RimBehaviour, which passes goals and misses on to
 * the game. First and Lists supply the descriptions.
 */
#include "games/templates/veduvuzazo/hoops.h"

#include <string>

#include "games/templates/veduvuzazo/rim_behaviour.h"
#include "games/templates/veduvuzazo/rim_collision.h"
#include "games/templates/veduvuzazo/rim_lines.h"
#include "games/templates/veduvuzazo/rim_renderer.h"
#include "games/templates/veduvuzazo/rim_trigger.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/render/sprite_renderer.h"

using namespace platform;

namespace games::veduvuzazo::hoops {

namespace {

// One hoop's shape: the opening between its two edges, its colour, and its glide (0: none).
struct Hoop {
  // A plain pointer, copied along with the Hoop into each template, so it must point to text that
  // lasts, such as a literal.
  const char* name;
  float opening;  // units between the edges' centres
  Color color;
  float glide = 0;         // units up and down
  float glideSeconds = 3;  // one way
};

constexpr float kEdgeRadius = 0.09f;
constexpr float kRimThickness = 0.16f;
constexpr float kNetDepth = 0.7f;

void Sprite(GameObject& parent, const std::string& name, Vec2 at, Vec2 size, Color color, int order,
            PictureRef picture) {
  auto& o = GameObject::Create(name, &parent);
  o.transform().SetLocalPosition({at.x, at.y, 0});
  auto& sprite = o.AddComponent<SpriteRenderer>();
  sprite.sprite = std::move(picture);
  sprite.size = size;
  sprite.color = color;
  sprite.sortingOrder = order;
}

// The hoop's picture: the rim's back behind the ball, the net and the rim's front before it.
void Art(GameObject& art, const Hoop& h) {
  // The opening is measured between the edges' centres, so one radius is added on each side: 1.6
  // gives 1.78.
  const float width = h.opening + 2 * kEdgeRadius;
  Sprite(art, "Back", {0, 0.02f}, {width, kRimThickness}, h.color.WithAlpha(0.55f), kBack,
         art::RoundedRect(16));
  for (int i = 0; i < 4; ++i) {
    // Spreads four strings evenly from -1 to 1 times the half opening less 0.12. For an opening of
    // 1.6 that is -0.68 to 0.68, and the 0.85 below draws them in to about -0.58 to 0.58.
    const float x = (float(i) - 1.5f) / 1.5f * (h.opening / 2 - 0.12f);
    Sprite(art, "Net", {x * 0.85f, -kNetDepth / 2}, {0.05f, kNetDepth},
           palette::TextLight.WithAlpha(0.7f), kFront, art::RoundedRect(8));
  }
  Sprite(art, "NetBottom", {0, -kNetDepth}, {h.opening * 0.7f, 0.05f},
         palette::TextLight.WithAlpha(0.7f), kFront, art::RoundedRect(8));
  Sprite(art, "Front", {0, -0.02f}, {width, kRimThickness}, h.color, kFront, art::RoundedRect(16));
}

// The description is captured by value, so the template can be used long after the Hoop passed in
// is gone. Each call of the function builds a separate hoop with its own state and connections.
Template Make(const Hoop& h) {
  return {h.name, [h](GameObject* parent) -> GameObject& {
            auto& root = GameObject::Create(h.name, parent);
            auto& rim = root.AddComponent<RimBehaviour>();
            auto& body = GameObject::Create("Hoop", &root);
            // The lines move the body, not the root, so picture, edges and goal area glide
            // together. The travel is twice the glide: 1.2 runs from 1.2 to -1.2, 2.4 units in one
            // pass. A still hoop gets no RimLines at all.
            if (h.glide > 0) {
              auto& lines = root.AddComponent<RimLines>();
              lines._target = body.transform();
              lines._from = h.glide;
              lines._to = -h.glide;
              lines._duration = h.glideSeconds;
            }
            auto& art = GameObject::Create("Art", &body);
            Art(art, h);
            auto& renderer = root.AddComponent<RimRenderer>();
            renderer._renderer = art.transform();

            auto& edges = GameObject::Create("RimCollision", &body);
            auto& collision = edges.AddComponent<RimCollision>();
            // Two small circles stand for the rim, at -0.8 and 0.8 for an opening of 1.6. They
            // share an object with RimCollision, which hears their contacts and later switches
            // them off through the list.
            for (float side : {-1.0f, 1.0f}) {
              auto& edge = edges.AddComponent<CircleCollider2D>();
              edge.SetRadius(kEdgeRadius);
              edge.SetOffset({side * h.opening / 2, 0});
              edge.SetBounciness(0.35f);
              collision._colliderList.emplace_back(edge);
            }
            auto& area = GameObject::Create("RimTrigger", &body);
            // The area spans from 0.1 to 0.5 below the rim's line, just under the edges, whose
            // circles reach down to 0.09. Its width is the free gap between them, 1.42 for an
            // opening of 1.6.
            area.transform().SetLocalPosition({0, -0.3f, 0});
            auto& box = area.AddComponent<BoxCollider2D>();
            box.SetSize({h.opening - 2 * kEdgeRadius, 0.4f});
            // A trigger reports the ball without stopping it.
            box.SetTrigger(true);
            auto& trigger = area.AddComponent<RimTrigger>();

            // The template's connections.
            const Ref<RimBehaviour> r(rim);
            // The connections hold Refs and test them before each use, since a part may be gone
            // when an event comes.
            const Ref<RimRenderer> look(renderer);
            const Ref<RimCollision> c(collision);
            trigger.OnGoal.Add([r, look, c] {
              // The goal is counted first, with the swish as it stands; the edges go off last. The
              // hoop is destroyed only after a delay, so the animation still has its object.
              if (r) r->HandleOnGoal();
              if (look) look->GoalAnimation();
              if (c) c->DisableCollision();
            });
            trigger.OnGameOver.Add([r] {
              if (r) r->GameOver();
            });
            collision.OnPlayerColliding.Add([r] {
              if (r) r->DisableSwish();
            });
            return root;
          }};
}

}  // namespace

Template First() { return Make({"FirstHoop", 1.7f, palette::Action}); }

// Openings narrow from 1.8 in the easy list to 1.2 in the expert one. Entries that stop at the
// colour keep a glide of 0 and stand still; both expert hoops glide.
GameplayData Lists() {
  GameplayData data;
  data._easyList = {Make({"EasyHoop", 1.6f, palette::Action}),
                    Make({"EasyWideHoop", 1.8f, palette::Action})};
  data._normalList = {Make({"NormalHoop", 1.45f, palette::Secondary}),
                      Make({"NormalGlidingHoop", 1.5f, palette::Secondary, 0.5f, 3})};
  data._hardList = {Make({"HardHoop", 1.3f, palette::Ticket}),
                    Make({"HardGlidingHoop", 1.35f, palette::Ticket, 0.9f, 2.5f})};
  data._expertList = {Make({"ExpertGlidingHoop", 1.2f, palette::Heart, 1.2f, 2}),
                      Make({"ExpertQuickHoop", 1.2f, palette::Heart, 0.7f, 1.3f})};
  return data;
}

}  // namespace games::veduvuzazo::hoops
