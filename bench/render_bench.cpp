// Drawing a busy frame offscreen with the software renderer: 200 sprites, 60 labels and 20 lit
// 3D boxes over a full-screen backdrop, at 540 x 960 (the default window).
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/render/art.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_factory.h"
#include "platform/util/log.h"

using namespace platform;

namespace {

// The step is scaled by frame time, so a frame of 1/60 s adds 1.5 to the y angle and 0.75 to the z
// angle.
class Turn : public Behaviour {
 protected:
  void Update() override {
    transform().Rotate({0, 90 * Time::deltaTime(), 45 * Time::deltaTime()});
  }
};

// Sprites drift sideways, as coins and obstacles of the 2D games do.
class Drift : public Behaviour {
 protected:
  // The step follows a sine and is not scaled by frame time. At 60 frames a second the steps add
  // up to a swing about 0.4 wide, so sprites stay near their grid places however long the run
  // lasts.
  void Update() override { transform().Translate({std::sin(Time::time() * 3) * 0.01f, 0, 0}); }
};

// Appends pointers to labels that the scene's objects own, so they are good only while that scene
// stays loaded.
void BuildBusyScene(std::vector<Text*>& labels, bool rotatingSprites) {
  GameObject& camObj = GameObject::Create("Camera");
  camObj.transform().SetPosition({0, 0, -10});
  Camera& cam = camObj.AddComponent<Camera>();
  cam.orthographic = false;
  cam.fieldOfView = 90;

  auto& backdrop = GameObject::Create("Backdrop").AddComponent<SpriteRenderer>();
  backdrop.sprite = art::VerticalGradient(palette::BackdropTop, palette::BackdropBottom);
  // The backdrop is 15 units from the camera, where a 90 degree view spans 2 * 15 * tan(45) = 30
  // units.
  backdrop.size = {30, 30};
  backdrop.transform().SetPosition({0, 0, 5});

  PictureRef icons[] = {art::CoinIcon(), art::StarIcon(), art::TicketIcon(), art::GemIcon()};
  for (int i = 0; i < 200; ++i) {
    GameObject& o = GameObject::Create("Sprite");
    // Twenty columns by ten rows: sprite 199 is in column 19, row 9, at (4.5, 6.4).
    o.transform().SetPosition({-5 + (i % 20) * 0.5f, -8 + (i / 20) * 1.6f, 0});
    auto& s = o.AddComponent<SpriteRenderer>();
    s.sprite = icons[i % 4];
    s.size = {0.5f, 0.5f};
    if (rotatingSprites)
      o.AddComponent<Turn>();
    else
      o.AddComponent<Drift>();
  }
  for (int i = 0; i < 20; ++i) {
    GameObject& o = GameObject::Create("Box");
    // Five columns by four rows, one unit nearer the camera than the sprites; box 19 lands at (4,
    // 4.5).
    o.transform().SetPosition({-4 + (i % 5) * 2.0f, -6 + (i / 5) * 3.5f, -1});
    auto& m = o.AddComponent<MeshRenderer>();
    m.mesh = Mesh::Box({0.9f, 0.9f, 0.9f});
    m.material.color = palette::Ticket;
    o.AddComponent<Turn>();
  }
  Canvas& canvas = ui::CreateCanvas("Ui");
  for (int i = 0; i < 60; ++i) {
    Text& t = ui::CreateLabel("Label", canvas.gameObject(),
                              "Player " + std::to_string(i) + "  " + std::to_string(1000 + i * 37),
                              36, palette::TextLight);
    // Three columns by twenty rows, measured from the anchor: label 59 sits at (880, -1790).
    ui::SetRect(t.gameObject(), ui::At({0, 1}, {200 + (i % 3) * 340.0f, -80 - (i / 3) * 90.0f}, {320, 60}, {0.5f, 0.5f}));
    labels.push_back(&t);
  }
}

void DrawBusyFrame(benchmark::State& state, bool changingLabels, bool rotatingSprites = false) {
  log::SetQuiet(true);
  Engine engine;
  engine.Get<Graphics>().Open({DisplayMode::Offscreen, {540, 960}});
  std::vector<Text*> labels;
  // The builder runs inside LoadNow, so the labels are filled before the loop below indexes them.
  engine.scenes().Register(0, "Busy", [&](Scene&) { BuildBusyScene(labels, rotatingSprites); });
  engine.scenes().LoadNow(0);
  // One frame outside the timing takes the work that only a newly loaded scene needs.
  engine.Frame(1.0f / 60);
  int frame = 0;
  for (auto _ : state) {
    // The labels take turns: frame 61 writes "61" into label 1, and each label changes again 60
    // frames later.
    if (changingLabels)  // a score counting up: one label gets new text every frame
      labels[frame % labels.size()]->SetText(std::to_string(frame));
    // A fixed step keeps the motion the same per frame, however long drawing takes.
    engine.Frame(1.0f / 60);
    ++frame;
  }
}

void BM_BusyFrameOffscreen(benchmark::State& state) { DrawBusyFrame(state, false); }
void BM_BusyFrameOneLabelChanging(benchmark::State& state) { DrawBusyFrame(state, true); }
// Worst case: every sprite turning, so none is a plain copy.
void BM_BusyFrameAllSpritesTurning(benchmark::State& state) { DrawBusyFrame(state, false, true); }
BENCHMARK(BM_BusyFrameOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyFrameOneLabelChanging)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyFrameAllSpritesTurning)->Unit(benchmark::kMillisecond);

}  // namespace
