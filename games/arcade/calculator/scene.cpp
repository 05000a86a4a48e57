#include "games/arcade/calculator/scene.h"

#include <cassert>
#include <string>
#include <vector>

#include "core/session/session_frame.h"
#include "platform/ui/ui_factory.h"
#include "games/arcade/calculator/calculator_game.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"

namespace games::calculator {

using namespace platform;
using namespace platform::ui;

namespace {

// --- Session -----------------------------------------------------------------------------

// Every problem takes up to three seconds and the hard list starts at the ninth, so the later
// missions ask for a run deep into the hard problems. No levels: a retry starts afresh.
const core::SessionLayout kSession{
    .gameName = "Calculator",
    .title = "Calculator",
    .neededScores = {5, 8, 12, 16},
    .SaveScoreAfterSceneReload = false,
    .MinMaxTournamentScore = 4,
    .MaxMaxTournamentScore = 14,
};

// --- Content -----------------------------------------------------------------------------

// The keypad: the answer buttons stand for these numbers, row by row from the top.
constexpr int kFirstAnswer = 1;
constexpr int kLastAnswer = 20;
constexpr int kKeypadColumns = 4;

// Problems 1 to 8: one operation on small numbers.
const std::vector<MathProblems> kEasyProblems{
    {"2 + 3", 5},   {"4 + 4", 8},   {"6 + 3", 9},   {"7 + 5", 12},  {"8 + 6", 14},  {"9 + 9", 18},
    {"5 + 7", 12},  {"3 + 8", 11},  {"10 + 6", 16}, {"11 + 4", 15}, {"12 + 7", 19}, {"13 + 7", 20},
    {"6 + 7", 13},  {"9 − 4", 5},   {"8 − 5", 3},   {"10 − 3", 7},  {"12 − 8", 4},  {"15 − 6", 9},
    {"14 − 7", 7},  {"17 − 9", 8},  {"20 − 6", 14}, {"11 − 9", 2},  {"16 − 5", 11}, {"19 − 8", 11},
    {"13 − 12", 1}, {"2 × 3", 6},   {"3 × 4", 12},  {"5 × 2", 10},  {"4 × 4", 16},  {"2 × 9", 18},
    {"3 × 5", 15},  {"6 × 2", 12},  {"7 × 2", 14},  {"3 × 3", 9},   {"1 × 17", 17}, {"10 ÷ 2", 5},
    {"12 ÷ 4", 3},  {"18 ÷ 3", 6},  {"16 ÷ 2", 8},  {"20 ÷ 5", 4},  {"15 ÷ 3", 5},  {"14 ÷ 7", 2},
    {"9 ÷ 9", 1},   {"20 ÷ 2", 10},
};

// Problems 9 on: two operations, or larger numbers.
const std::vector<MathProblems> kHardProblems{
    {"3 × 4 + 5", 17},    {"2 × 8 − 7", 9},    {"6 + 4 × 3", 18},     {"20 − 3 × 5", 5},
    {"18 ÷ 3 + 7", 13},   {"36 ÷ 4 − 2", 7},   {"7 × 8 − 40", 16},    {"45 ÷ 5 + 6", 15},
    {"9 × 2 − 11", 7},    {"25 − 7 − 9", 9},   {"13 + 19 − 14", 18},  {"48 ÷ 4", 12},
    {"72 ÷ 6", 12},       {"91 ÷ 7", 13},      {"56 − 38", 18},       {"63 − 49", 14},
    {"27 + 35 − 51", 11}, {"(4 + 6) × 2", 20}, {"(9 − 5) × 4", 16},   {"(12 + 3) ÷ 5", 3},
    {"(17 − 8) × 2", 18}, {"100 ÷ 5 − 1", 19}, {"8 × 3 − 20", 4},     {"5 × 5 − 6", 19},
    {"64 ÷ 8 + 9", 17},   {"81 ÷ 9 × 2", 18},  {"6 × 7 − 30", 12},    {"15 + 27 − 38", 4},
    {"99 − 88", 11},      {"120 ÷ 8", 15},     {"4 × 4 − 10", 6},     {"50 − 4 × 9", 14},
    {"2 × 2 × 5", 20},    {"60 ÷ 4 − 12", 3},  {"11 × 3 − 25", 8},    {"42 ÷ 3 + 5", 19},
    {"(30 − 12) ÷ 3", 6}, {"75 − 58", 17},     {"16 + 23 − 29", 10},  {"7 × 6 ÷ 3", 14},
    {"96 ÷ 12", 8},       {"9 + 8 − 16", 1},   {"(14 + 10) ÷ 12", 2}, {"13 × 2 − 16", 10},
    {"44 ÷ 4 − 6", 5},
};

// --- Layout (design units; the keypad hangs from the bottom, the card from the top) --------

constexpr Vec2 kCardSize{960, 420};
constexpr float kCardTop = 300;  // below the progress strip
constexpr Vec2 kTimerSize{840, 44};
constexpr float kTimerBottom = 56;  // inside the card
constexpr Vec2 kKeySize{232, 140};
constexpr float kKeyGap = 22;
constexpr float kKeypadBottom = 110;  // above the ad banner, clear of the hint
constexpr float kHintGap = 20;        // between the card and the hint below it

// The problem card: ProblemText over the timer bar (Slider) on its track.
void BuildProblemCard(GameObject& area, CalculatorGame& game) {
  auto& card =
      Panel(area, "ProblemCard", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -kCardTop}, kCardSize},
            palette::Card, 48);
  card.shadowColor = palette::Shadow;
  card.raycastTarget = false;
  GameObject& cardGo = card.gameObject();
  game.ProblemText = Label(cardGo, "ProblemText", At({0.5f, 1}, {0, -50}, {880, 230}), "", 140,
                           palette::TextDark, true);
  auto& track = Panel(cardGo, "SliderTrack", At({0.5f, 0}, {0, kTimerBottom}, kTimerSize),
                      palette::Track, 22);
  track.raycastTarget = false;
  // A plain fill: a stretched rounded picture would taper at the moving end.
  auto& bar = Node(track.gameObject(), "Slider", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10}})
                  .AddComponent<Image>();
  bar.SetColor(palette::Action);
  bar.type = Image::Type::Filled;
  bar.fillMethod = FillMethod::Horizontal;
  bar.raycastTarget = false;
  game.Slider = bar;
}

// The answer buttons, named after the operation they call ("Answer(7)").
void BuildKeypad(GameObject& area, CalculatorGame& game) {
  const int count = kLastAnswer - kFirstAnswer + 1;
  const int rows = (count + kKeypadColumns - 1) / kKeypadColumns;
  const float width = kKeypadColumns * kKeySize.x + (kKeypadColumns - 1) * kKeyGap;
  Ref<CalculatorGame> target(game);
  for (int k = 0; k < count; ++k) {
    int number = kFirstAnswer + k;
    int row = k / kKeypadColumns, column = k % kKeypadColumns;
    float x = -width / 2 + kKeySize.x / 2 + float(column) * (kKeySize.x + kKeyGap);
    float y = kKeypadBottom + kKeySize.y / 2 + float(rows - 1 - row) * (kKeySize.y + kKeyGap);
    auto& key =
        TextButton(area, "Answer(" + std::to_string(number) + ")", At({0.5f, 0}, {x, y}, kKeySize),
                   std::to_string(number), palette::Secondary, 72);
    key.gameObject().GetComponent<Image>()->shadowColor = palette::Shadow;
    key.onClick.Add([target, number] {
      if (target) target->Answer(number);
    });
  }
}

}  // namespace

void BuildCalculatorScene(Scene& scene) {
  assert(!kEasyProblems.empty() && !kHardProblems.empty() && "both lists need a problem");
  auto frame = core::BuildSessionFrame(scene, kSession);
  if (!frame) return;
  GameObject& area = *frame->playArea;
  auto& game = area.AddComponent<CalculatorGame>();
  game.problems1 = kEasyProblems;
  game.problems2 = kHardProblems;
  BuildProblemCard(area, game);
  Label(area, "Hint",
        {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -kCardTop - kCardSize.y - kHintGap}, {900, 70}},
        "Tap the answer before time runs out", 44, palette::TextLightMuted, true);
  BuildKeypad(area, game);
  // The game needs nothing from the play tap: its problem is up from the start, and its timer
  // runs as soon as the session lets the clock go.
}

void RegisterCalculatorScene(SceneManager& scenes) {
  scenes.Register(kCalculatorScene, "Calculator", BuildCalculatorScene);
}

}  // namespace games::calculator
