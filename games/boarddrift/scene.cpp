/*
 * Builds the whole game in code: the road pieces, the board, the camera, the sounds and the
 * screens. Road pieces are templates, functions that the road builder can run later to make a
 * piece, while the rest is created at once by BuildBoardDriftScene. The builders wire components
 * together by filling in their fields, so an object has to exist before another can point to it.
 * Tags and trigger colliders set here are what the road, camera and board code look for at run
 * time. The screens all start hidden, and the session's start event brings up the main menu.
 */
#include "games/boarddrift/scene.h"

#include <cmath>
#include <string>

#include "core/session/games_manager.h"
#include "core/session/session_frame.h"
#include "platform/ui/ui_factory.h"
#include "games/boarddrift/background_music.h"
#include "games/boarddrift/board_drift_art.h"
#include "games/boarddrift/boat.h"
#include "games/boarddrift/camera_controller.h"
#include "games/boarddrift/car_sprite.h"
#include "games/boarddrift/collider_checker.h"
#include "games/boarddrift/colors_manager.h"
#include "games/boarddrift/continue_timer.h"
#include "games/boarddrift/face_up.h"
#include "games/boarddrift/fade_text.h"
#include "games/boarddrift/gameplay_controller.h"
#include "games/boarddrift/gui_manager.h"
#include "games/boarddrift/level_controller.h"
#include "games/boarddrift/like_us_button.h"
#include "games/boarddrift/main_menu_gui.h"
#include "games/boarddrift/pause_gui.h"
#include "games/boarddrift/rate_manager.h"
#include "games/boarddrift/road_checker.h"
#include "games/boarddrift/road_number.h"
#include "games/boarddrift/road_part.h"
#include "games/boarddrift/road_part_levelup.h"
#include "games/boarddrift/score_handler.h"
#include "games/boarddrift/shadow_parallax.h"
#include "games/boarddrift/share_manager.h"
#include "games/boarddrift/shop_gui.h"
#include "games/boarddrift/shop_handler.h"
#include "games/boarddrift/shop_item.h"
#include "games/boarddrift/shop_scroll.h"
#include "games/boarddrift/sounds_manager.h"
#include "games/boarddrift/special_bridge.h"
#include "games/boarddrift/trail_disabler.h"
#include "games/boarddrift/trail_reset.h"
#include "games/boarddrift/ui_controller.h"
#include "games/boarddrift/vantor_game_manager.h"
#include "games/templates/store_page.h"
#include "platform/audio/audio.h"
#include "platform/audio/synth.h"
#include "platform/math/mathf.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/edge_collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/render/animator.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/engine.h"
#include "platform/ui/rect_mask.h"

using namespace platform;
using namespace platform::ui;

namespace games::boarddrift {

namespace {

// --- layout values -------------------------------------------------------------------------

const core::SessionLayout kSession{
    .gameName = "BoardDrift",
    .title = "Board Drift",
    .neededScores = {6, 10, 15, 20},
    .SaveScoreAfterSceneReload = false,
    .MinMaxTournamentScore = 10,
    .MaxMaxTournamentScore = 40,
};

// Half the visible height in world units: about three road widths across a phone.
constexpr float kCameraSize = 6.5f;
constexpr float kCameraOffsetY = 1.5f;

// The road: every piece starts on its centre line at its origin, heading +y.
constexpr float kRoadWidth = 2.4f;
// Pieces are laid out from their centre line, so the road's edges lie at x -1.2 and 1.2.
constexpr float kHalf = kRoadWidth / 2;
constexpr float kStraightLength = 3;
constexpr float kLeadIn = 1.6f;  // straight run into a turn, before its sling point
// Both radii must stay above kHalf, because a turn's inner wall is an arc of the radius less
// kHalf: 0.7 for the tight turn and 1.3 for the wide one.
constexpr float kTightRadius = 1.9f, kWideRadius = 2.5f;
constexpr float kLevelUpLength = 6;
constexpr int kLevelUpStars = 5;
constexpr float kSlingReachBack = 2.0f;  // the sling area begins this far before the post
constexpr float kAreaInset = 0.05f;      // road areas stop short of their neighbours
// Must stay larger than kAreaInset: the tested box then lies 0.1 inside the area the piece itself
// will take, and road that merely touches the new piece's edge does not count as in the way.
constexpr float kCheckInset = 0.15f;     // the free-area test looks a little further in
constexpr int kBlocksBeforeBoat = 10, kBlocksAfterBoat = 4;

// The board.
constexpr Vec3 kBoardStart{0, 0.8f, 0};
constexpr Vec2 kBoardSize{0.55f, 1.0f};
constexpr float kBoardSpeed = 4.2f, kBoardForce = 3, kAngleSpeed = 8;

constexpr Color kAsphalt = Color::Hex(0x3A3550);
const std::vector<Color> kSkyColors{Color::Hex(0x2BB3A3), Color::Hex(0x5B8DEF),
                                    Color::Hex(0xE0866B), Color::Hex(0x9B6BDB),
                                    Color::Hex(0x6CBF5A), Color::Hex(0xE0B04A)};

// Drawing order, with higher values on top. The bridge's girders share kBoard, and the drift and
// death particles use kBoard + 1 to show over the board.
enum Order {
  kRoadSurface = 0,
  kRoadMarks = 1,
  kTrail = 2,
  kSling = 3,
  kStar = 4,
  kRope = 5,
  kBoard = 6
};

// --- road pieces ---------------------------------------------------------------------------

GameObject& Child(GameObject& parent, const std::string& name, Vec2 at) {
  GameObject& o = GameObject::Create(name, &parent);
  o.transform().SetLocalPosition({at.x, at.y, 0});
  return o;
}

SpriteRenderer& Sprite(GameObject& o, PictureRef picture, Vec2 size, int order,
                       Color color = Color::White()) {
  auto& s = o.AddComponent<SpriteRenderer>();
  s.sprite = std::move(picture);
  s.size = size;
  s.sortingOrder = order;
  s.color = color;
  return s;
}

// A trigger box between two corners, tagged `tag`, on its own child.
GameObject& Area(GameObject& piece, const std::string& name, const std::string& tag, Vec2 min,
                 Vec2 max) {
  // The child sits at the middle of the box, so the collider needs no offset: corners (-1.2, 0)
  // and (1.2, 0.3) give a child at (0, 0.15) and a size of 2.4 by 0.3. `min` has to be the lower
  // left corner, or the size comes out negative.
  GameObject& o = Child(piece, name, {(min.x + max.x) / 2, (min.y + max.y) / 2});
  o.SetTag(tag);
  auto& box = o.AddComponent<BoxCollider2D>();
  box.SetSize({max.x - min.x, max.y - min.y});
  box.SetTrigger(true);
  return o;
}

// A wall line through `points` (piece coordinates).
void Wall(GameObject& piece, std::vector<Vec2> points) {
  // The child stays at the piece's origin, so the points can be used unchanged in piece
  // coordinates.
  GameObject& o = Child(piece, "Wall", {});
  o.SetTag(Tags::Wall);
  auto& edge = o.AddComponent<EdgeCollider2D>();
  edge.SetPoints(std::move(points));
  // As a trigger the wall reports that the board crossed it but does not push the board back.
  edge.SetTrigger(true);
}

// Points along a circle, both ends included: 12 segments give 13 points, 7.5 degrees apart for a
// quarter circle. Going from 180 to 90 degrees, the first point is left of the centre and the last
// is above it.
std::vector<Vec2> Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
  constexpr int kSegments = 12;
  std::vector<Vec2> points;
  for (int i = 0; i <= kSegments; ++i) {
    const float t = mathf::Lerp(fromDegrees, toDegrees, float(i) / kSegments) * mathf::Deg2Rad;
    points.push_back({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)});
  }
  return points;
}

void Star(GameObject& parent, Vec2 at) {
  GameObject& star = Child(parent, "Star", at);
  // RoadPart::OnEnable finds stars by this tag among the piece's children, so a star without it
  // would stay gone after the piece is reused.
  star.SetTag(Tags::Star);
  // A little wider than half the picture (0.31), so a star counts as touched just before the board
  // reaches its drawn edge.
  star.AddComponent<CircleCollider2D>().SetRadius(0.35f);
  star.GetComponent<CircleCollider2D>()->SetTrigger(true);
  Sprite(star, art::StarShape(5, 64, 0.48f), {0.62f, 0.62f}, kStar, palette::Star);
  star.AddComponent<FaceUp>();
}

// The parts every piece has: the road area, the height change at its entry, the inner area
// that counts the section, and the child "out" where the next piece starts.
RoadPart& Piece(GameObject& root, Vec2 areaMin, Vec2 areaMax, Vec2 out, float outDegrees,
                int direction, int weight) {
  auto& part = root.AddComponent<RoadPart>();
  part.spawnChance = weight;
  part._direction = direction;
  // Neighbouring pieces share an edge, so the inset leaves a gap of 0.1 between their areas. A
  // straight of length 3 gets an area from (-1.15, 0.05) to (1.15, 2.95).
  Area(root, "RoadArea", Tags::Road, areaMin + Vec2{kAreaInset, kAreaInset},
       areaMax - Vec2{kAreaInset, kAreaInset});
  // Kept in piece coordinates and unmirrored; RoadChecker and RoadPart::SeenByCamera each bring
  // them into the world in their own way.
  part._check1 = areaMin + Vec2{kCheckInset, kCheckInset};
  part._check2 = areaMax - Vec2{kCheckInset, kCheckInset};
  // Lies across the first 0.3 of the piece, ahead of the inner area that begins at 0.6, so a board
  // riding in meets the height change before the section is counted.
  Area(root, "HeightChange", Tags::HeightChange, {-kHalf, 0}, {kHalf, 0.3f});
  part._colliderIn =
      Area(root, "In", "Untagged", {-kHalf, 0.6f}, {kHalf, 1.0f}).AddComponent<ColliderChecker>();
  GameObject& exit = Child(root, "out", out);
  // The turn is relative to this piece, so headings add up from piece to piece: 0 carries straight
  // on and -90 makes the next piece head along this one's +x.
  exit.transform().SetLocalEulerAngles({0, 0, outDegrees});
  return part;
}

// The lambda copies its arguments, because the pool runs it after this function has returned. It
// makes one complete piece under the given parent at each call.
Template StraightTemplate(const std::string& name, bool withStar, bool bridge) {
  return {name, [=](GameObject* parent) -> GameObject& {
            GameObject& root = GameObject::Create(name, parent);
            GameObject& surface = Child(root, "Surface", {0, kStraightLength / 2});
            if (bridge) {
              // The water is 4 wide against a road of 2.4, so 0.8 shows on each side of the deck.
              // It takes the order of a road surface, and the deck goes one step above it.
              Sprite(surface, sprites::Water(kRoadWidth + 1.6f, kStraightLength),
                     {kRoadWidth + 1.6f, kStraightLength}, kRoadSurface);
              Sprite(Child(surface, "Deck", {}), sprites::Bridge(), {kRoadWidth, kStraightLength},
                     kRoadMarks);
              // Sits at the middle of the surface, so its trigger covers exactly the deck. The
              // girders are drawn at the board's level, and SpecialBridge is given their sprite to
              // work on.
              GameObject& girders = Child(surface, "SpecialBridge", {});
              auto& bridgeArea = girders.AddComponent<BoxCollider2D>();
              bridgeArea.SetSize({kRoadWidth, kStraightLength});
              bridgeArea.SetTrigger(true);
              girders.AddComponent<SpecialBridge>().sprite =
                  Sprite(girders, sprites::Girders(), {kRoadWidth, kStraightLength}, kBoard);
            } else {
              Sprite(surface, sprites::Straight(kRoadWidth, kStraightLength, kAsphalt),
                     {kRoadWidth, kStraightLength}, kRoadSurface);
            }
            Wall(root, {{-kHalf, 0}, {-kHalf, kStraightLength}});
            Wall(root, {{kHalf, 0}, {kHalf, kStraightLength}});
            // A direct child of the piece, which is where RoadPart::OnEnable looks when it brings
            // stars back.
            if (withStar) Star(root, {0, kStraightLength / 2});
            Piece(root, {-kHalf, 0}, {kHalf, kStraightLength}, {0, kStraightLength}, 0, 0, 1);
            return root;
          }};
}

// The turn number flashes as the board runs over it: the animator's "Play" (its trigger).
void AddNumberAnimation(GameObject& number) {
  // Expects the RoadNumber to be on the object already, since its reference is taken from there
  // without a test.
  auto& area = number.AddComponent<BoxCollider2D>();
  area.SetSize({kRoadWidth * 0.6f, kRoadWidth * 0.6f});  // square: the number stays upright
  area.SetTrigger(true);
  // The animator's callbacks hold a reference they can test, so a frame that comes after the
  // number is gone does nothing.
  Ref<RoadNumber> digits(*number.GetComponent<RoadNumber>());
  auto& animator = number.AddComponent<Animator>();
  animator.AddState({"Idle", 1, true, nullptr, nullptr, nullptr});
  animator.AddState({"Play", 0.6f, false, nullptr,
                     [digits](float t) {
                       if (digits) digits->Flash(t);
                     },
                     [digits] {
                       // Flash(1) has a swell of about 0, so ending the state puts the digits back
                       // to their plain size and colour.
                       if (digits) digits->Flash(1);
                     }});
  animator.AddTransition({"", "Play", {{"Play"}}});
  // Needs no trigger: once "Play" has run, the animator goes back to "Idle" and a later pass can
  // flash the number again.
  animator.AddTransition({"Play", "Idle", {}, true});
}

// A right turn (mirrored, a left one): a lead-in, then a quarter circle round the sling point.
Template TurnTemplate(const std::string& name, float radius) {
  return {name, [=](GameObject* parent) -> GameObject& {
            GameObject& root = GameObject::Create(name, parent);
            // The sling point is the centre of the quarter circle, level with the end of the
            // lead-in: (1.9, 1.6) for the tight turn. Surface, walls, reach and exit are all
            // worked out from it.
            const Vec2 centre{radius, kLeadIn};
            // The outer radius, and so the side of the square that holds the quarter circle: 1.9 +
            // 1.2 = 3.1 for the tight turn.
            const float side = radius + kHalf;
            Sprite(Child(root, "LeadIn", {0, kLeadIn / 2}),
                   sprites::Straight(kRoadWidth, kLeadIn, kAsphalt), {kRoadWidth, kLeadIn},
                   kRoadSurface);
            // Places the square with the sling point at its lower right corner. For the tight turn
            // its middle is (0.35, 3.15), so it covers x from -1.2 to 1.9 and y from 1.6 to 4.7.
            Sprite(Child(root, "Surface", {centre.x - side / 2, centre.y + side / 2}),
                   sprites::Turn(kRoadWidth, radius, kAsphalt), {side, side}, kRoadSurface);
            Wall(root, {{-kHalf, 0}, {-kHalf, kLeadIn}});
            Wall(root, {{kHalf, 0}, {kHalf, kLeadIn}});
            // Starts at (-1.2, 1.6), where the left wall of the lead-in ends, so the outer edge
            // has no gap. The inner arc joins the right wall at (1.2, 1.6) in the same way.
            Wall(root, Arc(centre, radius + kHalf, 180, 90));
            Wall(root, Arc(centre, radius - kHalf, 180, 90));

            GameObject& sling = Child(root, "SlingPoint", centre);
            sling.SetTag(Tags::SlingPoint);
            // In reach over the turn and a little before it, and nowhere else: a round area
            // would reach road that winds past.
            auto& reach = sling.AddComponent<BoxCollider2D>();
            // For the tight turn the box runs from (-1.2, -0.4) to (1.9, 4.7). It begins slightly
            // before the piece's origin, because kSlingReachBack is longer than the lead-in.
            const Vec2 min{-kHalf, kLeadIn - kSlingReachBack}, max{radius, kLeadIn + side};
            reach.SetSize(max - min);
            // The offset counts from the post, not from the piece: the box's middle (0.35, 2.15)
            // less the post at (1.9, 1.6) gives (-1.55, 0.55).
            reach.SetOffset(Vec2{(min.x + max.x) / 2, (min.y + max.y) / 2} - centre);
            reach.SetTrigger(true);
            // The picture and its ring hang under a child of their own, apart from the sling area.
            // RoadPart switches off this child alone once the board has moved on, and the tagged
            // collider on the parent is left as it is.
            GameObject& marker = Child(sling, "SlingPointSprite", {});
            Sprite(marker, sprites::SlingPost(), {0.7f, 0.7f}, kSling);
            marker.AddComponent<ShadowParallax>();
            Sprite(Child(marker, "Reach", {}), art::Ring(256, 6), {2 * radius, 2 * radius},
                   kRoadMarks, Color::White().WithAlpha(0.18f));

            // The exit lies on the centre line at the end of the arc, (1.9, 3.5) for the tight
            // turn, and faces -90 degrees. The area is the box round lead-in and turn together, so
            // it also claims the empty corner inside the bend.
            RoadPart& part = Piece(root, {-kHalf, 0}, {radius, kLeadIn + side},
                                   {radius, kLeadIn + radius}, -90, 1, 1);
            part._slingPointSprite = marker;
            // The number sits right of the centre line, halfway along the lead-in. Its component
            // has to be added before AddNumberAnimation is called.
            GameObject& number = Child(root, "_textCounter", {kHalf / 2, kLeadIn / 2});
            number.AddComponent<RoadNumber>().sortingOrder = kRoadMarks;
            AddNumberAnimation(number);
            part._textCounter = number;
            return root;
          }};
}

// The number beside each template is its weight in the list. They add up to 9, so in a draw by
// weight a turn comes up 5 times in 9 and a bridge once. They are separate from the spawnChance
// set by Piece, which is 1 for all four, so changing one leaves the other as it was.
std::vector<pools::SpawnChanceTemplate> Weighted() {
  return {{StraightTemplate("RoadStraight", true, false), 3},
          {TurnTemplate("RoadTurnTight", kTightRadius), 3},
          {TurnTemplate("RoadTurnWide", kWideRadius), 2},
          {StraightTemplate("RoadBridge", false, true), 1}};
}

}  // namespace

std::vector<pools::SpawnChanceTemplate> RoadTemplates() { return Weighted(); }

// Kept out of RoadTemplates and handed to the road builder in a field of its own, so an ordinary
// draw from that list cannot produce it. Its piece also has a spawnChance of 0.
Template LevelUpTemplate() {
  return {"RoadLevelUp", [](GameObject* parent) -> GameObject& {
            GameObject& root = GameObject::Create("RoadLevelUp", parent);
            GameObject& surface = Child(root, "Surface", {0, kLevelUpLength / 2});
            Sprite(surface, sprites::Straight(kRoadWidth, kLevelUpLength, kAsphalt),
                   {kRoadWidth, kLevelUpLength}, kRoadSurface);
            Sprite(Child(surface, "Chevrons", {}), sprites::Chevrons(palette::Gold),
                   {kRoadWidth * 0.8f, kLevelUpLength}, kRoadMarks);
            Wall(root, {{-kHalf, 0}, {-kHalf, kLevelUpLength}});
            Wall(root, {{kHalf, 0}, {kHalf, kLevelUpLength}});
            // The stars share a parent, so RoadPartLevelup can collect them through _starsParent
            // and switch them on again itself.
            GameObject& stars = Child(root, "Stars", {});
            // Spaces the stars evenly and leaves both ends free: five stars on a length of 6 stand
            // at y 1, 2, 3, 4 and 5.
            for (int i = 0; i < kLevelUpStars; ++i)
              Star(stars, {0, kLevelUpLength * (float(i) + 1) / (kLevelUpStars + 1)});
            RoadPart& part =
                Piece(root, {-kHalf, 0}, {kHalf, kLevelUpLength}, {0, kLevelUpLength}, 0, 0, 0);
            auto& levelup = root.AddComponent<RoadPartLevelup>();
            // Both components listen to the same inner area, so one entry counts the section and
            // starts the dash.
            levelup._colliderIn = part._colliderIn;
            levelup._alignPoint = Child(root, "AlignPoint", {0, kLevelUpLength / 2});
            // Placed straight under the root, because RoadPartLevelup reads its local y, here 6,
            // as the length of the dash.
            levelup._endPoint = Child(root, "EndPoint", {0, kLevelUpLength});
            levelup._starsParent = stars;
            return root;
          }};
}

// The list is built on the first call and then lives as long as the program, so the returned
// reference stays valid. Order matters: the first board is the free one that BuildShop unlocks and
// BuildBoard paints, and the index sets each board's place in the shop row.
const std::vector<ShopBoard>& ShopBoards() {
  static const std::vector<ShopBoard> boards{
      {"Classic", 0, Color::Hex(0xF5F1E8), Color::Hex(0xE5484D), 0},
      {"Lime", 5, Color::Hex(0xB6E34A), Color::Hex(0x2F6B2A), 1},
      {"Ocean", 15, Color::Hex(0x38B6F5), Color::Hex(0xF5F1E8), 2},
      {"Sunset", 30, Color::Hex(0xFF8A3D), Color::Hex(0x7A2E8E), 0},
      {"Midnight", 60, Color::Hex(0x2B2250), Color::Hex(0x38D9F5), 1},
      {"Gold", 120, Color::Hex(0xFFC83D), Color::Hex(0xFFF3C4), 2},
  };
  return boards;
}

namespace {

// --- the world -------------------------------------------------------------------------------

Template TrailTemplate() {
  // Two trails side by side near the board's tail, each fading from an alpha of 0.55 to 0 over 1.2
  // seconds. They are a template and not children of the board, so the board can be given fresh
  // ones.
  return {"BoatTrails", [](GameObject* parent) -> GameObject& {
            GameObject& root = GameObject::Create("BoatTrails", parent);
            for (float x : {-0.2f, 0.2f}) {
              auto& trail = Child(root, "Trail", {x, -0.35f}).AddComponent<TrailRenderer>();
              trail.time = 1.2f;
              trail.startWidth = 0.12f;
              trail.endWidth = 0.08f;
              trail.startColor = Color::Hex(0x161226, 0.55f);
              trail.endColor = Color::Hex(0x161226, 0);
              trail.sortingOrder = kTrail;
              trail.gameObject().AddComponent<TrailReset>();
            }
            root.AddComponent<TrailDisabler>();
            return root;
          }};
}

// Sets what the board's three effects share. None plays by itself, so the board has to start them.
// The caller finishes the setup, and may replace the point shape, as the drift sparks do with a
// cone.
ParticleSystem& Effect(GameObject& parent, const std::string& name, bool loop, int order) {
  auto& ps = Child(parent, name, {0, -0.45f}).AddComponent<ParticleSystem>();
  ps.playOnAwake = false;
  ps.loop = loop;
  ps.sortingOrder = order;
  ps.shape = ParticleSystem::Shape::Point;
  return ps;
}

// Puts each sound on its own child, so sounds can overlap and keep separate volumes. The clip may
// be null, as it is for baseSource.
AudioSource& Sound(GameObject& parent, const std::string& name, const AudioClip* clip, float volume,
                   bool loop = false) {
  auto& source = Child(parent, name, {}).AddComponent<AudioSource>();
  source.clip = clip;
  source.volume = volume;
  source.loop = loop;
  return source;
}

// Creates the player object and gives the Boat component every part it works with, all on the same
// object or its children. The starting values come from the constants at the top.
Boat& BuildBoard() {
  Audio& audio = Engine::Current().Get<Audio>();
  GameObject& o = GameObject::Create("Boat");
  o.SetTag(Tags::Player);
  o.transform().SetPosition(kBoardStart);
  auto& rb = o.AddComponent<Rigidbody2D>();
  // The view is from above, so nothing may pull the board down the screen, and physics may not
  // spin it when forces act on it.
  rb.SetGravityScale(0);
  rb.SetFreezeRotation(true);
  rb.SetAngularDrag(0);
  // The one collider in this scene that is not a trigger. With its Player tag it is what the road
  // areas, turn numbers and inner areas react to.
  o.AddComponent<BoxCollider2D>().SetSize(kBoardSize);
  auto& boat = o.AddComponent<Boat>();
  boat.rb = rb;
  boat.speed = kBoardSpeed;
  boat.force = kBoardForce;
  boat.angleSpeed = kAngleSpeed;
  boat._trails = TrailTemplate();
  boat._distanceJoint = o.AddComponent<DistanceJoint2D>();

  // The picture is a child of its own, so it can turn or shift apart from the body and its
  // collider. It is drawn 1.1 times the collider's size, which lets the drawn edge overlap
  // slightly before a touch counts.
  GameObject& picture = Child(o, "_BoatSpriteTransform", {});
  auto& sprite =
      Sprite(picture,
             sprites::Board(ShopBoards()[0].deck, ShopBoards()[0].stripe, ShopBoards()[0].pattern),
             {kBoardSize.x * 1.1f, kBoardSize.y * 1.1f}, kBoard);
  picture.AddComponent<CarSprite>().sprite = sprite;
  picture.AddComponent<ShadowParallax>().isUpdate = true;
  boat._BoatSpriteTransform = picture;

  auto& rope = Child(o, "Rope", {}).AddComponent<LineRenderer>();
  rope.startWidth = rope.endWidth = 0.07f;
  rope.startColor = rope.endColor = Color::Hex(0xFFE3B0);
  rope.sortingOrder = kRope;
  boat._lineRenderer = rope;

  // Smoke and drift loop until they are stopped, while the death effect is a single burst of 40.
  auto& smoke = Effect(o, "_particleSmoke", true, kTrail);
  smoke.rateOverTime = 14;
  smoke.startSpeed = {0.1f, 0.4f};
  smoke.startLifetime = {0.3f, 0.6f};
  smoke.startSize = {0.12f, 0.22f};
  smoke.endSize = 2;
  smoke.startColor = Color::White().WithAlpha(0.35f);
  boat._particleSmoke = smoke;
  auto& drift = Effect(o, "_particleDrift", true, kBoard + 1);
  drift.rateOverTime = 40;
  drift.startSpeed = {1, 2.5f};
  drift.startLifetime = {0.15f, 0.35f};
  drift.startSize = {0.05f, 0.1f};
  drift.startColor = palette::Gold;
  drift.startColorAlt = palette::Ticket;
  drift.shape = ParticleSystem::Shape::Cone;
  drift.coneAngle = 40;
  boat._particleDrift = drift;
  auto& death = Effect(o, "_particleDeath", false, kBoard + 1);
  death.MakeOneShotBurst(40, 0.6f);
  death.startSpeed = {2, 5};
  death.startLifetime = {0.4f, 0.8f};
  death.startSize = {0.1f, 0.25f};
  death.startColor = palette::Heart;
  death.startColorAlt = palette::Gold;
  death.picture = art::Circle(32);
  boat._particleDeath = death;

  boat.crash_audio = Sound(o, "crash_audio", audio.Clip("hit"), 0.9f);
  // The one looping sound of the three: it lasts as long as a drift does and has to be stopped,
  // while crash and swoosh end by themselves.
  boat.screech_audio = Sound(o, "screech_audio", audio.Clip("whoosh"), 0.25f, true);
  boat.swoosh_audio = Sound(o, "swoosh_audio", audio.Clip("jump"), 0.6f);
  return boat;
}

// The checker is a separate object, so it can be moved to the open end of the road without moving
// the controller. The two templates and the two block counts are all the controller gets here: 10
// pieces ahead of the board and 4 behind.
void BuildRoad() {
  GameObject& checker = GameObject::Create("RoadChecker");
  auto& road = GameObject::Create("LevelController").AddComponent<LevelController>();
  road._roadTemplates = RoadTemplates();
  road._roadTemplateLevelup = LevelUpTemplate();
  road._roadChecker = checker.AddComponent<RoadChecker>();
  road._blocksBeforeBoat = kBlocksBeforeBoat;
  road._blocksAfterBoat = kBlocksAfterBoat;
}

Camera& BuildCamera(Boat& boat) {
  GameObject& o = GameObject::Create("CameraController");
  // RoadChecker::CameraSees looks for a collider with this tag. Without the tag or the box below,
  // pieces would count as out of view and vanish while still on screen.
  o.SetTag(Tags::MainCamera);
  auto& camera = o.AddComponent<Camera>();
  camera.orthographicSize = kCameraSize;
  camera.backgroundColor = kSkyColors[0];
  // Gets no size here; it is passed to CameraController as viewBox. It is a trigger so that the
  // board is not stopped by it.
  auto& view = o.AddComponent<BoxCollider2D>();
  view.SetTrigger(true);
  auto& follow = o.AddComponent<CameraController>();
  follow.target = boat.transform();
  follow.offsetY = kCameraOffsetY;
  follow.camera = camera;
  follow.viewBox = view;
  auto& colors = o.AddComponent<ColorsManager>();
  colors.colors = kSkyColors;
  colors.camera = camera;
  return camera;
}

void BuildStartLine(Boat& boat) {
  GameObject& line = GameObject::Create("StartLine");
  // Puts the line at y 2. The board starts at 0.8 and reaches 0.5 ahead of its middle, so it
  // begins clear of the line, with its nose at 1.3.
  line.transform().SetPosition({0, kBoardStart.y + 1.2f, 0});
  auto& start = line.AddComponent<StartLine>();
  start.sprite = Sprite(line, art::RoundedRect(4), {kRoadWidth, 0.16f}, kRoadMarks,
                        Color::White().WithAlpha(0.9f));
  start.board = boat.transform();
}

void BuildSounds() {
  Audio& audio = Engine::Current().Get<Audio>();
  GameObject& o = GameObject::Create("SoundsManager");
  auto& sounds = o.AddComponent<SoundsManager>();
  // Has no clip of its own; the clips to choose from are in gameSounds.
  sounds.baseSource = Sound(o, "baseSource", nullptr, 0.8f);
  sounds.gameSounds = {audio.Clip("click")};
  sounds.DiamondSound = Sound(o, "DiamondSound", audio.Clip("coin"), 0.5f);

  GameObject& music = GameObject::Create("BackgroundMusic");
  auto& source = music.AddComponent<AudioSource>();
  source.clip = audio.Clip("music");
  source.volume = 0.35f;
  music.AddComponent<BackgroundMusic>();
}

// --- screens -------------------------------------------------------------------------------

constexpr Color kCard = Color::Hex(0x160F45, 0.88f);

// Returns the button so that a call can be wrapped round its creation and still go on to
// gameObject(), as the shop's buttons do.
Button& Bind(Button& button, std::function<void()> action) {
  button.onClick.Add(std::move(action));
  return button;
}

// Makes a click action from a method without arguments. It holds a Ref and not a plain pointer, so
// a click that comes after the target is gone does nothing.
template <class T>
std::function<void()> On(T& target, void (T::*method)()) {
  Ref<T> ref(target);
  return [ref, method] {
    if (ref) (ref.get()->*method)();
  };
}

Text& Caption(GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
              const std::string& text, float fontSize, Color color = palette::TextLight) {
  return Label(parent, name, At({0.5f, 0.5f}, at, size), text, fontSize, color, true);
}

// Positions count from the middle of the screen, so the card of 880 by 1220 spans y from -610 to
// 610 and every button has to fit in that range. The texts made with "BEST ", "GAMES PLAYED " and
// "0" are handed to MainMenuGUI, which has the live numbers to show.
GameObject& BuildMainMenu(GameObject& ui) {
  GameObject& menu = Node(ui, "mainMenuGUI", Fill());
  Panel(menu, "Card", At({0.5f, 0.5f}, {0, 0}, {880, 1220}), kCard, 48);
  Caption(menu, "Title", {0, 480}, {800, 130}, "BOARD DRIFT", 96, palette::Gold);
  auto& gui = menu.AddComponent<MainMenuGUI>();
  gui.highscoreText = Caption(menu, "highscoreText", {0, 330}, {800, 80}, "BEST ", 56);
  gui.gamesPlayedText = Caption(menu, "gamesPlayedText", {0, 240}, {800, 70}, "GAMES PLAYED ", 44,
                                palette::TextLightMuted);
  Icon(menu, "SpecialPointIcon", At({0.5f, 0.5f}, {-70, 150}, {70, 70}), art::StarIcon());
  gui.specialPointText = Label(menu, "specialPointText", At({0.5f, 0.5f}, {40, 150}, {160, 80}),
                               "0", 56, palette::Star, true, TextAnchor::MiddleLeft);
  Bind(TextButton(menu, "OnPlayButtonClick", At({0.5f, 0.5f}, {0, -10}, {560, 170}), "PLAY",
                  palette::Action, 80),
       On(gui, &MainMenuGUI::OnPlayButtonClick));
  Caption(menu, "Hint", {0, -140}, {800, 60}, "Hold near a post to drift round it", 38)
      .gameObject()
      .AddComponent<FadeText>();
  Bind(TextButton(menu, "OnShopButtonClick", At({0.5f, 0.5f}, {-200, -280}, {340, 130}), "SHOP",
                  palette::Secondary, 56),
       On(gui, &MainMenuGUI::OnShopButtonClick));
  Bind(TextButton(menu, "OnRateButtonClick", At({0.5f, 0.5f}, {200, -280}, {340, 130}), "RATE",
                  palette::Ticket, 56),
       On(gui, &MainMenuGUI::OnRateButtonClick));

  auto& share = menu.AddComponent<ShareManager>();
  share.shareMessage = "I drift on Board Drift! Can you beat my score?";
  Bind(TextButton(menu, "share", At({0.5f, 0.5f}, {-200, -420}, {340, 110}), "SHARE",
                  palette::Heart, 46),
       On(share, &ShareManager::share));
  auto& tell =
      TextButton(menu, "OnAndroidTextSharingClick", At({0.5f, 0.5f}, {200, -420}, {340, 110}),
                 "TELL A FRIEND", palette::Heart, 40);
  auto& link = tell.gameObject().AddComponent<OpenLinkButton>();
  link.body = "Drift with me on Board Drift: https://example.org/board-drift";
  Bind(tell, On(link, &OpenLinkButton::OnAndroidTextSharingClick));
  auto& like = TextButton(menu, "LikeUsButton", At({0.5f, 0.5f}, {0, -545}, {460, 100}), "",
                          palette::Secondary);
  auto& likeUs = like.gameObject().AddComponent<LikeUsButton>();
  likeUs.descriptionText = Label(like.gameObject(), "descriptionText", Fill(), "♥ LIKE US", 44,
                                 palette::TextLight, true);
  auto& page = like.gameObject().AddComponent<OpenLinkButton>();
  page.url = "https://example.org/board-drift/like";
  Bind(like, [] { LikeUsButton::MarkLiked(); });
  auto& rate = menu.AddComponent<RateManager>();
  // The one store setting of every rate button.
  rate.androidAppStoreUrl = templates::StorePageLink();
  rate.iOSAppStoreUrl = "https://apps.apple.com/app/id000000000";
  // Hidden until the session's start event asks GUIManager for the main menu.
  menu.SetActive(false);
  return menu;
}

// Fills in parts of two owners: the game panel and the "perfect" text go to UIController, the
// tutorial to GUIManager. The tutorial is a sibling of _panelGame, not a child, so either can be
// hidden without the other.
GameObject& BuildInGame(GameObject& ui, UIController& panels, GUIManager& screens) {
  GameObject& inGame = Node(ui, "inGameGUI", Fill());
  auto& pause = TextButton(inGame, "ShowPauseGUI", At({1, 1}, {-90, -330}, {130, 130}), "≡",
                           palette::Bar, 80);
  Bind(pause, On(screens, &GUIManager::ShowPauseGUI));
  // The strip's pause is the scene's one pause.
  pause.gameObject().SetActive(false);
  GameObject& game = Node(inGame, "_panelGame", Fill());
  panels._panelGame = game;
  panels._textPerfect = Caption(game, "_textPerfect", {0, 420}, {900, 110}, "", 72, palette::Gold);
  panels._textPerfect->gameObject().SetActive(false);
  GameObject& tutorial = Node(inGame, "tutorialGUI", At({0.5f, 0.5f}, {0, -560}, {900, 200}));
  // The card takes no presses, so holding a finger on the hint still reaches what lies beneath it.
  Panel(tutorial, "Card", Fill(), kCard, 40).raycastTarget = false;
  Caption(tutorial, "Hint", {0, 30}, {860, 80}, "HOLD near a post to drift round it", 46);
  Caption(tutorial, "Then", {0, -45}, {860, 60}, "let go to ride on", 38, palette::TextLightMuted)
      .gameObject()
      .AddComponent<FadeText>();
  screens.tutorialGUI = tutorial;
  inGame.SetActive(false);
  return inGame;
}

// Placed directly under the UI root and not in the game screen, so its visibility is set on its
// own. Like the tutorial card, the banner lets presses through.
void BuildLevelUpPanel(GameObject& ui, UIController& panels) {
  auto& panel = Panel(ui, "_panelLevelUp", At({0.5f, 0.5f}, {0, 560}, {700, 150}),
                      palette::Gold.WithAlpha(0.92f), 40);
  panel.raycastTarget = false;
  Caption(panel.gameObject(), "Text", {0, 0}, {680, 130}, "LEVEL UP!", 80, palette::TextDark);
  panel.gameObject().SetActive(false);
  panels._panelLevelUp = panel.gameObject();
}

// The ring and the button are each shared by two components. ContinueTimer gets the ring as
// timerCircle and UIController as _imageFillSecondChance; the same button is continueButton for
// one and _buttonSecondChance for the other. A change made through either shows in both.
void BuildDeathPanel(GameObject& ui, UIController& panels) {
  GameObject& death = Node(ui, "_panelDeath", Fill());
  Panel(death, "Card", At({0.5f, 0.5f}, {0, 40}, {820, 720}), kCard, 48);
  Caption(death, "Title", {0, 300}, {760, 100}, "SECOND CHANCE?", 70, palette::Gold);
  GameObject& timerGo = Node(death, "oneMoreChanceGUI", At({0.5f, 0.5f}, {0, 60}, {300, 300}));
  auto& timer = timerGo.AddComponent<ContinueTimer>();
  // The faint full ring is created before the filled one, so the part that has run out still shows
  // as a track beneath it.
  Icon(timerGo, "Track", Fill(), art::Ring(256, 22)).SetColor(Color::White().WithAlpha(0.2f));
  auto& circle = Icon(timerGo, "timerCircle", Fill(), art::Ring(256, 22));
  circle.type = Image::Type::Filled;
  circle.fillMethod = FillMethod::Radial360;
  circle.fillOrigin = 2;
  circle.SetColor(palette::Action);
  timer.timerCircle = circle;
  panels._imageFillSecondChance = circle;
  timer.timerText = Caption(timerGo, "timerText", {0, 0}, {200, 160}, "3", 110);
  auto& button = TextButton(death, "_buttonSecondChance", At({0.5f, 0.5f}, {0, -210}, {560, 160}),
                            "CONTINUE", palette::Action, 64);
  Bind(button, On(panels, &UIController::OnClickSecondChance));
  panels._buttonSecondChance = button;
  timer.continueButton = button.gameObject();
  death.SetActive(false);
  panels._panelDeath = death;
}

// The half-clear shade fills the screen behind the card, so the game stays visible but a press
// beside the card does not reach it.
GameObject& BuildPause(GameObject& ui) {
  GameObject& pauseGo = Node(ui, "pauseGUI", Fill());
  Panel(pauseGo, "Shade", Fill(), Color::Hex(0x0B0630, 0.55f), 0);
  Panel(pauseGo, "Card", At({0.5f, 0.5f}, {0, 40}, {760, 760}), kCard, 48);
  Caption(pauseGo, "Title", {0, 300}, {700, 110}, "PAUSED", 80, palette::Gold);
  auto& pause = pauseGo.AddComponent<PauseGUI>();
  // A solid disc stands for sound on and a ring for sound off. The button's icon below starts as
  // the disc.
  pause.soundEnabledImage = art::Circle(128);
  pause.soundDisabledImage = art::Ring(128, 18);
  auto& sound = TextButton(pauseGo, "soundButton", At({0.5f, 0.5f}, {0, 130}, {520, 140}), "",
                           palette::Secondary);
  Icon(sound.gameObject(), "State", At({0, 0.5f}, {80, 0}, {70, 70}), art::Circle(128));
  Label(sound.gameObject(), "Caption", At({0.5f, 0.5f}, {40, 0}, {360, 100}), "SOUND", 56,
        palette::TextLight, true);
  Bind(sound, On(pause, &PauseGUI::OnSoundButtonClick));
  pause.soundButton = sound;
  Bind(TextButton(pauseGo, "OnCloseButtonClick", At({0.5f, 0.5f}, {0, -40}, {520, 140}), "RESUME",
                  palette::Action, 56),
       On(pause, &PauseGUI::OnCloseButtonClick));
  Bind(TextButton(pauseGo, "onHomeButtonClick", At({0.5f, 0.5f}, {0, -210}, {520, 140}), "RESTART",
                  palette::Ticket, 56),
       On(pause, &PauseGUI::onHomeButtonClick));
  pauseGo.SetActive(false);
  return pauseGo;
}

// The handler sits on an object of its own outside the shop screen, so it stays active while the
// screen is hidden. It has to exist before the row is filled, because the items' places use its
// spacing.
GameObject& BuildShop(GameObject& ui, GameObject& handlerGo) {
  GameObject& shopGo = Node(ui, "shopGUI", Fill());
  Panel(shopGo, "Card", At({0.5f, 0.5f}, {0, 40}, {960, 1260}), kCard, 48);
  Caption(shopGo, "Title", {0, 560}, {800, 110}, "SHOP", 84, palette::Gold);
  auto& gui = shopGo.AddComponent<ShopGUI>();
  Icon(shopGo, "StarsIcon", At({0.5f, 0.5f}, {-60, 450}, {64, 64}), art::StarIcon());
  gui.specialPointsText = Label(shopGo, "specialPointsText", At({0.5f, 0.5f}, {50, 450}, {200, 80}),
                                "0", 56, palette::Star, true, TextAnchor::MiddleLeft);

  auto& handler = handlerGo.AddComponent<ShopHandler>();
  GameObject& view = Node(shopGo, "Viewport", At({0.5f, 0.5f}, {0, 160}, {660, 480}));
  // Cuts the row off at the viewport's edges, as the boards together are wider than the window.
  view.AddComponent<RectMask>();
  view.AddComponent<Image>().SetColor(Color::White().WithAlpha(0));  // catches the drags
  auto& scroll = view.AddComponent<ShopScroll>();
  scroll.shop = handler;
  // Starts switched off; the handler holds it as scrollInput and can turn dragging on when it is
  // wanted.
  scroll.SetEnabled(false);
  handler.scrollInput = scroll;
  handler.centerScreen = view.rectTransform();
  GameObject& row = Node(view, "ShopItemContainer", At({0.5f, 0.5f}, {0, 0}, {10, 10}));
  row.AddComponent<ShopItemContainer>();
  handler.row = row.rectTransform();
  for (size_t i = 0; i < ShopBoards().size(); ++i) {
    const ShopBoard& b = ShopBoards()[i];
    // Board i sits at i times the spacing, so the first is in the middle of the viewport and the
    // rest wait to its right. Scrolling can then move the row as a whole.
    GameObject& itemGo =
        Node(row, b.name, At({0.5f, 0.5f}, {handler.spacing * float(i), 0}, {170, 340}));
    auto& image = itemGo.AddComponent<Image>();
    image.sprite = sprites::Board(b.deck, b.stripe, b.pattern);
    image.preserveAspect = true;
    image.raycastTarget = false;
    auto& item = itemGo.AddComponent<ShopItem>();
    item.price = b.price;
    item.sprite = image;
    // Matches the first entry of ShopBoards, whose price is 0, so there is a board to ride from
    // the start.
    item.unlockedByDefault = i == 0;
    handler.shopItems.push_back(item);
  }
  // On() takes only methods without arguments, so the two arrows use lambdas that pass a
  // direction, with the same test for a handler that is gone.
  Bind(TextButton(shopGo, "Scroll(-1)", At({0.5f, 0.5f}, {-380, 160}, {120, 160}), "<",
                  palette::Secondary, 72),
       [h = Ref<ShopHandler>(handler)] {
         if (h) h->Scroll(-1);
       });
  Bind(TextButton(shopGo, "Scroll(1)", At({0.5f, 0.5f}, {380, 160}, {120, 160}), ">",
                  palette::Secondary, 72),
       [h = Ref<ShopHandler>(handler)] {
         if (h) h->Scroll(1);
       });
  gui.selectedItemText = Caption(shopGo, "selectedItemText", {0, -140}, {800, 90}, "", 64);
  gui.bottomSpecialPointImage = Icon(shopGo, "bottomSpecialPointImage",
                                     At({0.5f, 0.5f}, {-60, -230}, {60, 60}), art::StarIcon())
                                    .gameObject();
  gui.selectedItemPriceText =
      Label(shopGo, "selectedItemPriceText", At({0.5f, 0.5f}, {40, -230}, {160, 80}), "", 56,
            palette::Star, true, TextAnchor::MiddleLeft);
  // Takes the same place and size as the play button below, so only one of them should be active
  // at a time. ShopGUI gets both as objects for that purpose.
  gui.unlockButton =
      Bind(TextButton(shopGo, "unlockButton", At({0.5f, 0.5f}, {0, -360}, {520, 150}), "UNLOCK",
                      palette::Gold, 60),
           On(gui, &ShopGUI::onUnlockButtonClick))
          .gameObject();
  gui.playButton = Bind(TextButton(shopGo, "playButton", At({0.5f, 0.5f}, {0, -360}, {520, 150}),
                                   "RIDE IT", palette::Action, 60),
                        On(gui, &ShopGUI::onPlayButtonClick))
                       .gameObject();
  Bind(TextButton(shopGo, "OnBackButtonClick", At({0.5f, 0.5f}, {0, -500}, {360, 110}), "BACK",
                  palette::Secondary, 50),
       On(gui, &ShopGUI::OnBackButtonClick));
  shopGo.SetActive(false);
  handler.shopScreen = shopGo;
  return shopGo;
}

// Builds every screen under one root in the session's play area. UIController has an object of its
// own and is passed to the builders, which fill in its panels. Each builder leaves its screen
// inactive, so nothing shows until the start event.
void BuildScreens(const core::SessionFrame& frame) {
  GameObject& ui = Node(*frame.playArea, "BoardDriftUI", Fill());
  auto& screens = ui.AddComponent<GUIManager>();
  auto& panels = GameObject::Create("UIController").AddComponent<UIController>();
  panels._levelUpTime = 1.5f;
  panels._textPerfectTime = 1.2f;
  screens.inGameGUI = BuildInGame(ui, panels, screens);
  BuildLevelUpPanel(ui, panels);
  BuildDeathPanel(ui, panels);
  // Reuses the panel that BuildDeathPanel has just stored, so this line has to come after that
  // call.
  screens.oneMoreChanceGUI = panels._panelDeath;
  screens.mainMenuGUI = BuildMainMenu(ui);
  screens.pauseGUI = BuildPause(ui);
  screens.shopGUI = BuildShop(ui, GameObject::Create("ShopHandler"));

  // The event may outlast this scene's UI, so the listener tests its reference before it opens the
  // menu.
  Ref<GUIManager> starter(screens);
  frame.startEvent->Add([starter] {
    if (starter) starter->ShowMainMenuGUI();
  });
}

// The session's own backdrop would hide the world.
void FitSessionToTheWorld(const core::SessionFrame& frame) {
  if (GameObject* canvas = frame.playArea->parent())
    if (GameObject* backdrop = canvas->FindChild("Backdrop")) backdrop->SetActive(false);
}

}  // namespace

// Builds the scene in order of need: the session frame first, as the screens live in its play
// area, then the controllers, the road and the board. The camera and the start line follow the
// board's transform and so come after it.
void BuildBoardDriftScene(Scene& scene) {
  auto frame = core::BuildSessionFrame(scene, kSession);
  // Without a frame there is no play area or start event, so the scene is left without a game.
  if (!frame) return;
  FitSessionToTheWorld(*frame);

  GameObject::Create("GameplayController").AddComponent<GameplayController>();
  GameObject::Create("VantorGameManager").AddComponent<VantorGameManager>();
  GameObject::Create("ScoreHandler").AddComponent<ScoreHandler>();
  BuildSounds();
  BuildRoad();
  Boat& boat = BuildBoard();
  BuildCamera(boat);
  BuildStartLine(boat);
  BuildScreens(*frame);
}

// Hands over the builder as a function; nothing is built until the scene manager runs it.
void RegisterBoardDriftScene(SceneManager& scenes) {
  scenes.Register(kBuildIndex, "BoardDrift", BuildBoardDriftScene);
}

}  // namespace games::boarddrift
