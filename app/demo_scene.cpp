/*
 * Builds a showcase scene in code: animated shapes, sprites and particles in the upper part of the
 * screen, and a card of working controls with a scrolling list below. Small behaviours move things
 * each frame from the game clock, so the motion follows the time scale. The builders connect
 * objects through plain pointers and references to components, which must be set before the first
 * frame and stay alive as long as their users. The star burst is made before the controls because
 * the tap button's handler keeps a reference to it.
 */
#include "demo_scene.h"

#include <cmath>
#include <string>

#include "platform/math/mathf.h"
#include "platform/render/animator.h"
#include "platform/render/art.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/palette.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/resources/text_resources.h"
#include "platform/scene/time.h"
#include "platform/ui/ui_factory.h"

namespace app {
using namespace platform;

namespace {

// Both cameras build their culling masks from this number: the main one leaves the layer out, the
// perspective one draws nothing else. An object of the 3D group that is not put on it would be
// drawn by the wrong camera.
constexpr int kShapesLayer = 8;  // drawn by the perspective camera only

// --- small behaviours of the demo ----------------------------------------------------------

class Spin : public Behaviour {
 public:
  Vec3 degreesPerSecond{20, 45, 0};

 protected:
  // Scaling by the frame time keeps the speed independent of the frame rate: at 60 frames a
  // second, 45 degrees per second is 0.75 degrees a frame. World space keeps the axes fixed while
  // the object itself turns.
  void Update() override { transform().Rotate(degreesPerSecond * Time::deltaTime(), Space::World); }
};

class Bob : public Behaviour {
 public:
  float height = 0.15f, speed = 2, phase = 0;

 protected:
  // The resting place is read once, so the object must be positioned before Start runs. Each frame
  // then adds the offset to this base rather than to the current position, which prevents drift
  // but also overwrites any move made later.
  void Start() override { base_ = transform().localPosition(); }
  void Update() override {
    float y = std::sin(Time::time() * speed + phase) * height;
    transform().SetLocalPosition(base_ + Vec3{0, y, 0});
  }

 private:
  Vec3 base_;
};

class Orbit : public Behaviour {
 public:
  Vec3 centre;
  float radiusX = 1.6f, radiusY = 0.9f, speed = 1.6f;

 protected:
  void Update() override {
    float t = Time::time() * speed;
    // The doubled angle in y makes a figure of eight: at t = pi/4 the object is at x = 1.13 and y
    // = 0.9 from the centre, and at t = pi/2 it passes through the centre itself. One lap takes 2
    // pi / 1.6, about 3.9 seconds.
    transform().SetPosition(centre + Vec3{std::cos(t) * radiusX, std::sin(2 * t) * radiusY, 0});
  }
};

class Wave : public Behaviour {
 public:
  // Must be set before the first Update, which uses it without a test.
  LineRenderer* line = nullptr;

 protected:
  void Update() override {
    const int n = 48;
    line->SetPositionCount(n);
    for (int i = 0; i < n; ++i) {
      // Dividing by n - 1 puts the first point at x = -6 and the last (i = 47) exactly at 6. In a
      // 9:16 view, 10.8 units wide, both ends lie outside the picture. The multiplication by 12.0f
      // comes first, so the division is not done in integers.
      float x = -6 + 12.0f * i / (n - 1);
      line->SetPosition(i, {x, 1.75f + 0.22f * std::sin(x * 1.3f + Time::time() * 2.4f), 0});
    }
  }
};

// Fills the radial timer once every four seconds and moves the progress bar with it.
class Countdown : public Behaviour {
 public:
  // Update uses these three without a test, so whoever adds the component must set them before the
  // first frame.
  Image* ring = nullptr;
  Image* bar = nullptr;
  Text* label = nullptr;

 protected:
  void Update() override {
    // The ring drains while the bar fills. At 5 seconds, 5 / 4 = 1.25 leaves t = 0.25, so the ring
    // is at 0.75, the bar at 0.25 and the label says 25%. As t stays below 1 and the cast
    // truncates, the label goes from 99% back to 0%.
    float t = std::fmod(Time::time() / 4, 1.0f);
    ring->SetFillAmount(1 - t);
    bar->SetFillAmount(t);
    label->SetText("Progress " + std::to_string(int(t * 100)) + "%");
  }
};

// --- world ---------------------------------------------------------------------------------

void BuildWorld() {
  GameObject& camObj = GameObject::Create("Main Camera");
  camObj.SetTag("MainCamera");
  camObj.transform().SetPosition({0, 0, -10});
  Camera& cam = camObj.AddComponent<Camera>();
  cam.orthographicSize = 9.6f;  // 1 world unit = 100 design units
  cam.cullingMask = ~(1u << kShapesLayer);

  GameObject& shapesCam = GameObject::Create("Shapes Camera");
  shapesCam.transform().SetPosition({0, 0, -20});
  Camera& persp = shapesCam.AddComponent<Camera>();
  persp.orthographic = false;
  // The camera stands 20 units from the plane and the main camera sees 9.6 units up and down, so
  // the angle is 2 * atan(9.6 / 20) = 51.3 degrees. Changing the distance or the orthographic size
  // calls for a new angle, or shapes and sprites no longer line up.
  persp.fieldOfView = 51.3f;  // matches the orthographic scale on the z = 0 plane
  // Clearing here would wipe out the sprites that the main camera has drawn.
  persp.clearFlags = CameraClearFlags::Nothing;
  persp.depth = 1;
  persp.cullingMask = 1u << kShapesLayer;

  auto& backdrop = GameObject::Create("Backdrop").AddComponent<SpriteRenderer>();
  backdrop.sprite = art::VerticalGradient(palette::BackdropTop, palette::BackdropBottom);
  // As high as the main camera's view (2 * 9.6); the width of 40 covers windows up to about twice
  // as wide as high.
  backdrop.size = {40, 19.2f};
  backdrop.sortingOrder = -100;

  auto& glow = GameObject::Create("Glow").AddComponent<SpriteRenderer>();
  glow.sprite = art::Glow(128);
  glow.color = palette::Gem.WithAlpha(0.25f);
  glow.size = {6.5f, 6.5f};
  glow.transform().SetPosition({0, 4.3f, 0});
  glow.sortingOrder = -90;

  GameObject& box = GameObject::Create("Box");
  box.layer = kShapesLayer;
  box.transform().SetPosition({-2.6f, 4.6f, 0});
  box.transform().SetEulerAngles({20, 30, 0});
  auto& boxMesh = box.AddComponent<MeshRenderer>();
  boxMesh.mesh = Mesh::Box({1.7f, 1.7f, 1.7f});
  boxMesh.material.color = palette::Ticket;
  box.AddComponent<Spin>();

  GameObject& ball = GameObject::Create("Ball");
  ball.layer = kShapesLayer;
  ball.transform().SetPosition({2.7f, 4.5f, 0});
  auto& ballMesh = ball.AddComponent<MeshRenderer>();
  ballMesh.mesh = Mesh::Sphere(0.85f, 28);
  ballMesh.material.color = palette::Secondary;
  ball.AddComponent<Bob>().height = 0.25f;

  GameObject& orb = GameObject::Create("Orb");
  auto& orbSprite = orb.AddComponent<SpriteRenderer>();
  orbSprite.sprite = art::Circle(64);
  orbSprite.color = palette::Gold;
  orbSprite.size = {0.42f, 0.42f};
  // One above the trail's order, so the orb is drawn over the start of its own tail.
  orbSprite.sortingOrder = 3;
  auto& trail = orb.AddComponent<TrailRenderer>();
  trail.time = 0.7f;
  trail.startWidth = 0.34f;
  trail.startColor = palette::Gold.WithAlpha(0.9f);
  trail.endColor = palette::Heart.WithAlpha(0);
  trail.sortingOrder = 2;
  orb.AddComponent<Orbit>().centre = {0, 4.5f, 0};

  GameObject& waveObj = GameObject::Create("Wave");
  auto& line = waveObj.AddComponent<LineRenderer>();
  line.startWidth = line.endWidth = 0.08f;
  line.startColor = palette::Gem.WithAlpha(0.1f);
  line.endColor = palette::Gem.WithAlpha(0.9f);
  waveObj.AddComponent<Wave>().line = &line;

  GameObject& sparkObj = GameObject::Create("Sparkles");
  sparkObj.transform().SetPosition({0, 1.7f, 0});
  auto& sparks = sparkObj.AddComponent<ParticleSystem>();
  // With lifetimes of 1.4 to 2.4 seconds, 18 new particles a second keep roughly 25 to 43 alive.
  sparks.rateOverTime = 18;
  sparks.startLifetime = {1.4f, 2.4f};
  sparks.startSpeed = {1.0f, 2.2f};
  sparks.startSize = {0.15f, 0.4f};
  sparks.startColor = palette::Gold;
  sparks.startColorAlt = palette::Gem;
  sparks.shape = ParticleSystem::Shape::Cone;
  sparks.coneAngle = 35;
  sparks.shapeRadius = 3;
  sparks.sortingOrder = 1;

  // `size` is the height in world units; the width follows from the picture, which is made when
  // the loop below calls the function.
  struct Icon {
    const char* name;
    PictureRef (*picture)();
    Vec3 at;
    float size;
  };
  const Icon icons[] = {{"StarSprite", art::StarIcon, {-4.2f, 6.6f, 0}, 0.9f},
                        {"CoinSprite", art::CoinIcon, {4.3f, 6.9f, 0}, 0.8f},
                        {"GemSprite", art::GemIcon, {-4.4f, 2.9f, 0}, 0.7f},
                        {"HeartSprite", art::HeartIcon, {4.4f, 2.8f, 0}, 0.7f},
                        {"TicketSprite", art::TicketIcon, {0.1f, 6.5f, 0}, 0.9f}};
  float phase = 0;
  for (const Icon& i : icons) {
    GameObject& o = GameObject::Create(i.name);
    o.transform().SetPosition(i.at);
    auto& s = o.AddComponent<SpriteRenderer>();
    s.sprite = i.picture();
    // Keeps the picture's proportions: one twice as wide as high, at size 0.9, becomes 1.8 by 0.9.
    // The float factor comes first, so the ratio is not cut to an integer.
    s.size = {i.size * s.sprite->width() / s.sprite->height(), i.size};
    s.sortingOrder = 4;
    auto& bob = o.AddComponent<Bob>();
    // The sum is updated before it is stored, giving phases 1.3, 2.6, 3.9 and so on, so that the
    // icons do not bob in step.
    bob.phase = phase += 1.3f;
  }
}

// Makes a particle system that stays silent by itself: it has no emission rate, and stars appear
// when the tap button calls Emit. It sits at the same point as the box, so they fly out from
// there.
GameObject& BuildBurst() {
  GameObject& o = GameObject::Create("Burst");
  o.transform().SetPosition({-2.6f, 4.6f, 0});
  auto& p = o.AddComponent<ParticleSystem>();
  p.playOnAwake = false;
  p.rateOverTime = 0;
  p.picture = art::StarShape(5, 64);
  p.startColor = palette::Gold;
  p.startColorAlt = palette::Star;
  p.startSpeed = {2.5f, 5.5f};
  p.startLifetime = {0.6f, 1.1f};
  p.startSize = {0.2f, 0.45f};
  p.endSize = 0.3f;
  p.gravityModifier = 0.6f;
  p.shape = ParticleSystem::Shape::Sphere;
  p.sortingOrder = 5;
  return o;
}

// --- user interface -------------------------------------------------------------------------

void BuildTopBar(GameObject& canvas) {
  Image& bar = ui::CreateImage("TopBar", canvas, nullptr, palette::Bar);
  // The pairs are lower anchor, upper anchor, pivot, position and size. Where the anchors stretch,
  // the size is added to the parent's, so 0 means full width here; 150 is a plain height because
  // both anchors lie on the top edge.
  ui::SetRect(bar.gameObject(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}});
  bar.raycastTarget = true;

  auto counter = [&](const char* name, PictureRef icon, const char* value, float x, Vec2 iconSize) {
    Image& pill = ui::CreatePanel(std::string(name) + "Pill", bar.gameObject(),
                                  Color::Black().WithAlpha(0.28f), 36, false);
    ui::SetRect(pill.gameObject(), ui::At({0.5f, 0.5f}, {x, 0}, {300, 84}, {0.5f, 0.5f}));
    Image& logo = ui::CreateImage("Logo", pill.gameObject(), std::move(icon));
    ui::SetRect(logo.gameObject(), ui::At({0, 0.5f}, {52, 0}, iconSize, {0.5f, 0.5f}));
    Text& t = ui::CreateLabel(name, pill.gameObject(), value, 46, palette::TextLight,
                              FontStyle::Bold, TextAnchor::MiddleLeft);
    // In the 300 wide pill the text gets 300 - 120 = 180 units around x = 200, so it starts at
    // 110. The wider icon (96, centred at 52) ends at 100, which leaves a gap of 10.
    ui::SetRect(t.gameObject(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-120, 0}});
  };
  // At 330 from the centre a pill's inner edge lies at 180, which clears the 320 wide title (160
  // to each side) by 20.
  counter("MoneyText", art::CoinIcon(), "$12.50", -330, {74, 74});
  counter("TicketsText", art::TicketIcon(), "1250", 330, {96, 68});

  Text& title =
      ui::CreateLabel("Title", bar.gameObject(), "GAME HUB", 50, palette::Gold, FontStyle::Bold);
  ui::SetRect(title.gameObject(), ui::At({0.5f, 0.5f}, {0, 0}, {320, 80}, {0.5f, 0.5f}));
  title.wrap = false;
}

// Makes an invisible strip across the card with 40 units of margin on each side. `top` counts
// downwards from the card's upper edge, hence the minus sign. Callers keep the strips apart by
// hand: the first covers 48 to 178, the next starts at 210, so a taller row means moving those
// after it.
Image& Row(const char* name, GameObject& card, float top, float height) {
  Image& row = ui::CreateImage(name, card, nullptr, Color::Clear());
  ui::SetRect(row.gameObject(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-80, height}});
  return row;
}

void BuildControls(GameObject& card, ParticleSystem& burst) {
  // Row 1: a button that counts taps, with a star that pops through an animator.
  Image& r1 = Row("TapRow", card, 48, 130);
  GameObject& starObj = ui::CreateImage("TapStar", r1.gameObject(), art::StarIcon()).gameObject();
  ui::SetRect(starObj, ui::At({0, 0.5f}, {55, 0}, {100, 100}, {0.5f, 0.5f}));
  Text& count = ui::CreateLabel("TapCount", r1.gameObject(), "Taps: 0", 54, palette::TextDark,
                                FontStyle::Bold, TextAnchor::MiddleLeft);
  ui::SetRect(count.gameObject(), {{0, 0}, {0.6f, 1}, {0.5f, 0.5f}, {60, 0}, {-120, 0}});
  Button& tap = ui::CreateButton("TapButton", r1.gameObject(), "Tap me");
  ui::SetRect(tap.gameObject(), ui::At({1, 0.5f}, {-190, 0}, {380, 124}, {0.5f, 0.5f}));

  Animator& anim = starObj.AddComponent<Animator>();
  Transform* star = &starObj.transform();
  // The scale is 1 at both t = 0 and t = 1, so the loop has no visible seam. Setting the angle
  // each time undoes the turn that Pop leaves behind.
  anim.AddState({"Idle", 1.6f, true, nullptr,
                 [star](float t) {
                   float s = 1 + 0.06f * std::sin(t * 2 * mathf::Pi);
                   star->SetLocalScale({s, s, 1});
                   star->SetLocalEulerAngles({0, 0, 0});
                 },
                 nullptr});
  // At t = 1 the sine has brought the scale back to 1, and 72 degrees is a fifth of a turn, after
  // which a five-pointed star looks the same. The reset to 0 degrees in Idle therefore does not
  // show.
  anim.AddState({"Pop", 0.45f, false, nullptr,
                 [star](float t) {
                   float s = 1 + 0.6f * std::sin(t * mathf::Pi);
                   star->SetLocalScale({s, s, 1});
                   star->SetLocalEulerAngles({0, 0, 72 * t});
                 },
                 nullptr});
  anim.AddTransition({"Idle", "Pop", {{"Pop"}}});
  anim.AddTransition({"Pop", "Idle", {}, true});

  // The count must outlive this function, so the handler shares ownership of it. The captured
  // references name scene components, not locals, and hold as long as those objects exist.
  auto taps = std::make_shared<int>(0);
  tap.onClick.Add([taps, &count, &anim, &burst] {
    ++*taps;
    count.SetText("Taps: " + std::to_string(*taps));
    anim.SetTrigger("Pop");
    burst.Emit(36);
  });

  // Row 2: a slider with its value.
  Image& r2 = Row("SliderRow", card, 210, 100);
  Text& value = ui::CreateLabel("SliderValue", r2.gameObject(), "Volume 50%", 42,
                                palette::TextDarkMuted, FontStyle::Normal, TextAnchor::MiddleLeft);
  ui::SetRect(value.gameObject(), {{0, 0}, {0.38f, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
  value.rectTransform().anchoredPosition = {0, 0};
  Slider& slider = ui::CreateSlider("VolumeSlider", r2.gameObject());
  ui::SetRect(slider.gameObject(), {{0.4f, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-20, 0}, {-60, 64}});
  // The label already says 50%, so label and slider start out equal without an event; change the
  // two together.
  slider.SetValueWithoutNotify(0.5f);
  slider.onValueChanged.Add([&value](float v) {
    // Rounds instead of truncating: 0.678 shows as 68%, not 67%.
    value.SetText("Volume " + std::to_string(int(std::lround(v * 100))) + "%");
  });

  // Row 3: a text field that greets.
  Image& r3 = Row("NameRow", card, 340, 110);
  InputField& field = ui::CreateInputField("NameField", r3.gameObject(), "Type your name");
  ui::SetRect(field.gameObject(), {{0, 0}, {0.58f, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
  field.characterLimit = 16;
  Text& greeting = ui::CreateLabel("Greeting", r3.gameObject(), "Hello, player!", 42,
                                   palette::TextDark, FontStyle::Bold, TextAnchor::MiddleRight);
  ui::SetRect(greeting.gameObject(), {{0.6f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
  // A full name of 16 letters makes a greeting of 24 characters in two fifths of the row, so the
  // text must be able to shrink.
  greeting.bestFit = true;
  field.onValueChanged.Add([&greeting](const std::string& name) {
    // Clearing the field brings back the default greeting instead of "Hello, !".
    greeting.SetText(name.empty() ? "Hello, player!" : "Hello, " + name + "!");
  });

  // Row 4: a radial timer and a progress bar.
  Image& r4 = Row("ProgressRow", card, 480, 100);
  Image& ringBack =
      ui::CreateImage("TimerBack", r4.gameObject(), art::Ring(128, 16), palette::Track);
  ui::SetRect(ringBack.gameObject(), ui::At({0, 0.5f}, {50, 0}, {96, 96}, {0.5f, 0.5f}));
  Image& ring =
      ui::CreateImage("Timer", ringBack.gameObject(), art::Ring(128, 16), palette::Ticket);
  // Covers the darker ring exactly, so the track shows wherever the timer has drained.
  ui::SetRect(ring.gameObject(), ui::Fill());
  ring.type = Image::Type::Filled;
  ring.fillMethod = FillMethod::Radial360;
  ring.fillOrigin = int(FillOrigin::RadialTop);
  Image& track = ui::CreatePanel("ProgressTrack", r4.gameObject(), palette::Track, 20, false);
  // Starts 120 units from the left and runs to the row's right edge; the timer, 96 wide and
  // centred at 50, ends at 98.
  ui::SetRect(track.gameObject(), {{0, 0}, {1, 0}, {0.5f, 0}, {60, 12}, {-120, 30}});
  Image& bar =
      ui::CreateImage("Progress", track.gameObject(),
                      art::HorizontalGradient(palette::Action, palette::Gem), Color::White());
  ui::SetRect(bar.gameObject(), ui::Fill());
  bar.type = Image::Type::Filled;
  Text& progress =
      ui::CreateLabel("ProgressLabel", r4.gameObject(), "Progress 0%", 36, palette::TextDarkMuted,
                      FontStyle::Normal, TextAnchor::UpperLeft);
  ui::SetRect(progress.gameObject(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {120, -4}, {-120, -8}});
  auto& countdown = r4.gameObject().AddComponent<Countdown>();
  countdown.ring = &ring;
  countdown.bar = &bar;
  countdown.label = &progress;
}

void BuildLeaderboard(GameObject& card) {
  Text& heading = ui::CreateLabel("LeaderboardTitle", card,
                                  "<b>Weekly leaderboard</b>  <color=#7A72A6>scroll me</color>", 40,
                                  palette::TextDark, FontStyle::Normal, TextAnchor::MiddleLeft);
  ui::SetRect(heading.gameObject(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, -610}, {-80, 60}});

  ScrollRect& list = ui::CreateScrollList("Leaderboard", card);
  // Leaves 1020 - 720 = 300 units of the card, from 30 to 330 above its lower edge. That shows
  // about three rows of 96 at a time and ends 20 below the heading.
  ui::SetRect(list.gameObject(), {{0, 0}, {1, 1}, {0.5f, 0}, {0, 30}, {-80, -720}});
  list.gameObject().rectTransform()->anchoredPosition = {0, 30};
  list.gameObject().rectTransform()->pivot = {0.5f, 0};
  GameObject& content = list.content->gameObject();

  const char* names[] = {"Ava",   "Noah", "Mia",  "Liam", "Zoe",  "Ethan", "Ivy",
                         "Lucas", "Nora", "Leo",  "Ruby", "Owen", "Ella",  "Max",
                         "Aria",  "Finn", "Lily", "Jack", "Maya", "Sam"};
  const float rowHeight = 96;
  // Must not exceed the number of names above, which the loop indexes without a check.
  const int rows = 20;
  // The content is 20 * 96 = 1920 high against a 300 high list; this difference is what makes it
  // scroll.
  content.rectTransform()->sizeDelta = {0, rows * rowHeight};
  for (int i = 0; i < rows; ++i) {
    Image& row = ui::CreatePanel("Row[" + std::to_string(i) + "]", content,
                                 i % 2 ? Color::White() : palette::CardAlt, 24, false);
    // The panels take no pointer input, so a drag that begins on a row is left to the list.
    row.raycastTarget = false;
    // Rows are placed by index from the top: row 3 starts at 288 and is 88 high, leaving a gap of
    // 8 before row 4 at 384.
    ui::SetRect(row.gameObject(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, -i * rowHeight}, {0, rowHeight - 8}});
    Color badge = i == 0   ? palette::Gold
                  : i == 1 ? palette::Disabled
                  : i == 2 ? palette::Ticket
                           : palette::Track;
    Image& rank = ui::CreateImage("Rank", row.gameObject(), art::Circle(96), badge);
    ui::SetRect(rank.gameObject(), ui::At({0, 0.5f}, {52, 0}, {64, 64}, {0.5f, 0.5f}));
    Text& num = ui::CreateLabel("Text", rank.gameObject(), std::to_string(i + 1), 32,
                                i < 3 ? palette::TextLight : palette::TextDark, FontStyle::Bold);
    ui::SetRect(num.gameObject(), ui::Fill());
    Text& who = ui::CreateLabel("Name", row.gameObject(), names[i], 40, palette::TextDark,
                                FontStyle::Normal, TextAnchor::MiddleLeft);
    ui::SetRect(who.gameObject(), {{0, 0}, {1, 1}, {0, 0.5f}, {110, 0}, {-360, 0}});
    Image& icon = ui::CreateImage("Icon", row.gameObject(), art::TicketIcon());
    ui::SetRect(icon.gameObject(), ui::At({1, 0.5f}, {-50, 0}, {60, 42}, {0.5f, 0.5f}));
    // The scores fall by 415 a row, from 9800 to 1915, so they agree with the printed ranks.
    Text& score = ui::CreateLabel("Score", row.gameObject(), std::to_string(9800 - i * 415), 40,
                                  palette::TextDark, FontStyle::Bold, TextAnchor::MiddleRight);
    // Right-aligned to end 95 units from the edge, 15 short of the ticket icon, whose left side is
    // at 80.
    ui::SetRect(score.gameObject(), {{1, 0}, {1, 1}, {1, 0.5f}, {-95, 0}, {240, 0}});
  }
}

}  // namespace

void BuildDemoScene(Scene&) {
  BuildWorld();
  // The pointer cannot be null here, since BuildBurst has just added the component.
  ParticleSystem& burst = *BuildBurst().GetComponent<ParticleSystem>();

  Canvas& canvas = ui::CreateCanvas("DemoUi");
  BuildTopBar(canvas.gameObject());

  auto tips = TextResources::LoadLines("demo-tips");
  // An empty list falls back to a fixed greeting, because front() on an empty list is undefined.
  Text& tip = ui::CreateLabel("Tip", canvas.gameObject(), tips.empty() ? "Welcome!" : tips.front(),
                              36, palette::TextLightMuted);
  ui::SetRect(tip.gameObject(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, -165}, {-80, 56}});

  Image& card = ui::CreatePanel("Card", canvas.gameObject());
  // The card's top lies 40 + 1020 = 1060 design units above the bottom, which is world y = 1.0 in
  // the main camera. The wave, at 1.75 give or take 0.22, and everything above it stay uncovered.
  ui::SetRect(card.gameObject(), {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 1020}});
  BuildControls(card.gameObject(), burst);
  BuildLeaderboard(card.gameObject());
}

}  // namespace app
