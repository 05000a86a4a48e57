/*
 * Builds the whole trivia scene in code and wires it together. BuildTriviaScene gets the session
 * frame, puts the score manager and the game manager on one root, then lets one builder per panel
 * create the widgets and store those the managers use in their public fields. These fields link
 * layout and logic: the managers' Awake methods read them, so they must be filled by then.
 * TriviaGameManager binds the button clicks itself, while the last answer's entry and the
 * session's start event are hooked up here.
 */
#include "games/trivia/scene.h"

#include <string>
#include <vector>

#include "core/session/session_frame.h"
#include "platform/ui/ui_factory.h"
#include "games/trivia/entry_animation.h"
#include "games/trivia/game_score_manager.h"
#include "games/trivia/generic_tween.h"
#include "games/trivia/sound_manager.h"
#include "games/trivia/trivia_game_manager.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/resources/text_resources.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas_group.h"

using namespace platform;
using namespace platform::ui;

namespace games::trivia {

namespace {

// --- session -----------------------------------------------------------------------------

// A point per right answer and the first wrong one ends the run; the lifelines carry a player
// a few questions further, so the later missions ask for a long streak.
const core::SessionLayout kSession{
    .gameName = "Trivia",
    .title = "Trivia Quiz",
    .neededScores = {3, 5, 7, 10},
    .SaveScoreAfterSceneReload = false,
    .MinMaxTournamentScore = 3,
    .MaxMaxTournamentScore = 9,
};

// --- content -----------------------------------------------------------------------------

const std::vector<std::string> kGreetings{
    "Brilliant!",           "Spot on!", "Well done!", "Correct!",
    "You know your stuff!", "Genius!",  "Nailed it!", "Right again!",
};

constexpr int kVoices = 3;  // effects that may overlap

// --- layout (design units from the top of the canvas unless said otherwise) ----------------

constexpr float kStatsTop = 250;
// The two pills are centred at x -250 and 250, so they span -470 to -30 and 30 to 470. The row
// ends at 326, above the card at 350.
constexpr Vec2 kStatSize{440, 76};
constexpr float kCardTop = 350;
// The card runs from 350 to 750, which leaves 50 units before the first answer.
constexpr Vec2 kCardSize{960, 400};
constexpr float kAnswersTop = 800;
constexpr Vec2 kAnswerSize{960, 130};
// The tops are 800, 950, 1100 and 1250, with 20 units between buttons. The last one ends at 1380,
// 40 above the lifelines, so taller buttons or a fifth answer would need the rows below to move.
constexpr float kAnswerStep = 150;
constexpr float kLifelinesTop = 1420;
constexpr Vec2 kLifelineSize{290, 130};
// The index minus 1 times this step gives centres at -320, 0 and 320, so buttons 290 wide stand 30
// units apart.
constexpr float kLifelineStep = 320;
constexpr float kExtrasTop = 1590;  // the row ends at 1700, above the banner (1770)
constexpr Vec2 kExtraSize{440, 110};
constexpr float kModalWidth = 920;

// The question card pops in, then the answers one after another; the last one's arrival
// switches the controls on.
constexpr float kCardEntrySeconds = 0.3f;
// The answers start at 0.1, 0.18, 0.26 and 0.34 seconds: the first while the card is still
// growing, the last just after its 0.3 seconds are over.
constexpr float kAnswerEntryDelay = 0.1f, kAnswerEntryStep = 0.08f;

// Anchors and pivot are all the middle of the top edge, so `top` is the distance down to the
// widget's upper edge and `x` shifts its centre. Heights grow upward, hence the minus:
// FromTop(350, kCardSize) gives y -350.
Place FromTop(float top, Vec2 size, float x = 0) {
  return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, -top}, size};
}
// Indexed("answerTexts", 2) gives "answerTexts[2]", so an object is named after the array element
// that refers to it.
std::string Indexed(const std::string& field, int i) {
  return field + "[" + std::to_string(i) + "]";
}

// --- building blocks ---------------------------------------------------------------------

// A hidden full-screen panel: a dim backdrop that catches every tap and a card of `height` in
// the middle. Returns the card.
GameObject& ModalCard(GameObject& parent, const std::string& name, float height,
                      Ref<GameObject>& field) {
  // Nothing here switches the panel off. It starts hidden because TriviaGameManager::Awake hides
  // the object stored in `field`, so a new modal panel needs its own line there.
  auto& panel = Node(parent, name, Fill());
  panel.AddComponent<Image>().SetColor(palette::Night.WithAlpha(0.75f));
  auto& card =
      Panel(panel, "Card", At({0.5f, 0.5f}, {0, 0}, {kModalWidth, height}), palette::Card, 56);
  card.shadowColor = palette::Shadow;
  field = panel;
  return card.gameObject();
}

// The box is 110 high, so with the default top it ends at 170 and the card's text has to start
// below that.
Text& CardTitle(GameObject& card, const std::string& text, float top = 60) {
  return Label(card, "Title", FromTop(top, {820, 110}), text, 80, palette::TextDark, true);
}

Text& CardText(GameObject& card, const std::string& name, float top, float height,
               const std::string& text) {
  auto& label = Label(card, name, FromTop(top, {800, height}), text, 46, palette::TextDarkMuted);
  // The text keeps its size of 46 instead of shrinking to fit, so `height` has to suit the longest
  // text.
  label.bestFit = false;
  return label;
}

// `bottom` is measured up from the card's lower edge, the opposite of FromTop. With a height of
// 150, buttons at 70 and 250 leave 30 units between them.
Button& CardButton(GameObject& card, const std::string& name, float bottom, float x,
                   const std::string& caption, Color color, float width = 640) {
  return TextButton(card, name, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, bottom}, {width, 150}},
                    caption, color, 56);
}

// A count badge in the top-right corner of a lifeline button.
Text& CountBadge(GameObject& button, const std::string& name) {
  // The pivot is the badge's middle, so its centre lies 20 units in from both edges and the
  // circle, with a radius of 38, sticks out by 18.
  auto& badge = Node(button, name + "Badge", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {76, 76}})
                    .AddComponent<Image>();
  badge.sprite = art::Circle(76);
  badge.SetColor(palette::Gold);
  badge.raycastTarget = false;
  // The "0" only stands in until LoadGameStats writes the stored count.
  return Label(badge.gameObject(), name, Fill(), "0", 40, palette::TextDark, true);
}

// --- panels --------------------------------------------------------------------------------

void BuildStats(GameObject& root, GameScoreManager& scores) {
  for (bool right : {true, false}) {
    float x = right ? -250 : 250;
    auto& pill = Panel(root, right ? "RightPill" : "WrongPill", FromTop(kStatsTop, kStatSize, x),
                       palette::Bar, 38);
    pill.raycastTarget = false;
    // The label starts empty and LoadGameStats fills it. Both branches of the conditional below
    // name a member of the same type, so it yields the field itself and the assignment stores the
    // label there.
    Text& label = Label(pill.gameObject(), right ? "rightCountText" : "wrongCountText", Fill(), "",
                        44, right ? palette::Action : palette::Heart, true);
    (right ? scores.rightCountText : scores.wrongCountText) = label;
  }
}

void BuildInitialPanel(GameObject& root, TriviaGameManager& game) {
  auto& panel = Node(root, "initialPanel", Fill());
  // Awake leaves this panel showing. StartQuoteQuizGame hides it, and so does a refused question
  // list.
  game.initialPanel = panel;
  auto& card = Panel(panel, "Card", FromTop(kCardTop + 60, {kModalWidth, 900}), palette::Card, 56);
  card.shadowColor = palette::Shadow;
  GameObject& c = card.gameObject();
  Icon(c, "StarIcon", FromTop(60, {200, 200}), art::StarIcon());
  CardTitle(c, "Trivia Quiz", 280);
  CardText(c, "Rules", 410, 230,
           "Four answers, one of them right. A right answer scores a point; the first wrong one "
           "ends the run. Lifelines help you along.");
  auto& start = CardButton(c, "startButton", 60, 0, "Start", palette::Action);
  game.startButton = start;
  // The pop takes 0.6 seconds with its delay. OnClickStart calls StopTween, so a tap in that time
  // ends it at full size before the panel is hidden.
  auto& pop = start.gameObject().AddComponent<GenericTween>();
  pop.from = 0.6f;
  pop.to = 1;
  pop.duration = 0.5f;
  pop.delay = 0.1f;
  pop.easeType = Ease::OutBack;
}

void BuildQuestionCard(GameObject& panel, TriviaGameManager& game) {
  auto& card = Panel(panel, "quoteObject", FromTop(kCardTop, kCardSize), palette::Card, 48);
  card.shadowColor = palette::Shadow;
  card.raycastTarget = false;
  GameObject& c = card.gameObject();
  game.quoteObject = c;
  // The entry has to sit on the object stored in quoteObject, because OnClickNext hides and shows
  // that object to play it again.
  auto& entry = c.AddComponent<EntryAnimation>();
  entry.fromScale = 0.85f;
  entry.duration = kCardEntrySeconds;
  game.questionText =
      Label(c, "questionText", FromTop(40, {880, 300}), "", 62, palette::TextDark, true);
  // The marks are also state: ShowQuizFinishedScreen looks at whether rightObject is active to
  // tell a right answer from a wrong one. They start hidden, and PrepareNewQuoteQuizUI hides them
  // again for each question.
  for (bool right : {true, false}) {
    auto& mark = Panel(c, right ? "rightObject" : "wrongObject", At({0.5f, 0}, {0, -45}, {380, 90}),
                       right ? palette::Action : palette::Danger, 45);
    mark.raycastTarget = false;
    Label(mark.gameObject(), "Text", Fill(), right ? "\u2713 Right!" : "\u2717 Wrong", 50,
          palette::TextLight, true);
    (right ? game.rightObject : game.wrongObject) = mark.gameObject();
    mark.gameObject().SetActive(false);
  }
}

void BuildAnswers(GameObject& panel, TriviaGameManager& game) {
  auto& group = Node(panel, "answerGroup", Fill());
  // A group for the row lets the manager switch all four buttons with one flag.
  game.answerGroup = group.AddComponent<CanvasGroup>();
  // The entry callback below holds this Ref and tests it, so an entry that ends after the manager
  // is gone does nothing.
  Ref<TriviaGameManager> target(game);
  static constexpr const char* kLetters[] = {"A", "B", "C", "D"};
  for (int i = 0; i < TriviaGameManager::kAnswers; ++i) {
    auto& button =
        TextButton(group, Indexed("answerButttons", i),
                   FromTop(kAnswersTop + float(i) * kAnswerStep, kAnswerSize), "", palette::Card);
    button.gameObject().GetComponent<Image>()->shadowColor = palette::Shadow;
    // The same index ties together button, text and poll bar, and it has to match
    // AnswerButtonIndex, where "C" gives 2.
    game.answerButttons[i] = button;
    GameObject& b = button.gameObject();
    auto& badge = Node(b, "LetterBadge", At({0, 0.5f}, {30, 0}, {96, 96})).AddComponent<Image>();
    badge.sprite = art::Circle(96);
    badge.SetColor(palette::Secondary);
    badge.raycastTarget = false;
    Label(badge.gameObject(), "Letter", Fill(), kLetters[i], 50, palette::TextLight, true);
    game.answerTexts[i] = Label(b, Indexed("answerTexts", i), At({0, 0.5f}, {160, 0}, {580, 110}),
                                "", 46, palette::TextDark, true, TextAnchor::MiddleLeft);
    auto& bar = Panel(b, Indexed("pollResultObjects", i), At({1, 0.5f}, {-100, 0}, {170, 84}),
                      palette::Gold, 42);
    bar.raycastTarget = false;
    // ShowPollResult finds this child by the name "Text"; under another name no percentage would
    // be written.
    Label(bar.gameObject(), "Text", Fill(), "", 42, palette::TextDark, true);
    game.pollResultObjects[i] = bar;

    auto& entry = b.AddComponent<EntryAnimation>();
    entry.delay = kAnswerEntryDelay + float(i) * kAnswerEntryStep;
    // Only the last answer reports back, as it has the longest delay. OnClickNext replays the
    // entry for the next question, and this handler then switches the controls on again.
    if (i == TriviaGameManager::kAnswers - 1)
      entry.Entered.Add([target] {
        if (target) target->EnableQuestionInput();
      });
  }
}

void BuildLifelines(GameObject& panel, TriviaGameManager& game, GameScoreManager& scores) {
  auto& group = Node(panel, "lifelineButtonsGroup", Fill());
  game.lifelineButtonsGroup = group.AddComponent<CanvasGroup>();
  // The reference members let one loop fill fields of two objects: `field` belongs to the game
  // manager and `label` to the score manager.
  struct Lifeline {
    const char* button;
    const char* caption;
    const char* count;
    Ref<Button>& field;
    Ref<Text>& label;
  };
  Lifeline lifelines[] = {
      {"fiftyFiftyButton", "50:50", "fiftyCountText", game.fiftyFiftyButton, scores.fiftyCountText},
      {"audiencePollButton", "Poll", "audiencePollCountText", game.audiencePollButton,
       scores.audiencePollCountText},
      {"skipButton", "Skip", "skipCountText", game.skipButton, scores.skipCountText},
  };
  for (int i = 0; i < 3; ++i) {
    Lifeline& l = lifelines[i];
    auto& button = TextButton(group, l.button,
                              FromTop(kLifelinesTop, kLifelineSize, float(i - 1) * kLifelineStep),
                              l.caption, palette::Secondary, 56);
    l.field = button;
    l.label = CountBadge(button.gameObject(), l.count);
  }
}

void BuildExtras(GameObject& panel, TriviaGameManager& game) {
  auto& group = Node(panel, "extrasButtonGroup", Fill());
  // A group of its own, because SpendLifeline switches the lifeline group off while Home and the
  // ad offer stay usable.
  game.extrasButtonGroup = group.AddComponent<CanvasGroup>();
  game.homeButton = TextButton(group, "homeButton", FromTop(kExtrasTop, kExtraSize, -250), "Home",
                               palette::Bar, 48);
  game.watchAdButton = TextButton(group, "watchAdButton", FromTop(kExtrasTop, kExtraSize, 250),
                                  "\u25B6 More lifelines", palette::Ticket, 48);
}

void BuildQuotePanel(GameObject& root, TriviaGameManager& game, GameScoreManager& scores) {
  auto& panel = Node(root, "quotePanel", Fill());
  game.quotePanel = panel;
  BuildQuestionCard(panel, game);
  BuildAnswers(panel, game);
  BuildLifelines(panel, game, scores);
  BuildExtras(panel, game);
}

void BuildResultPanel(GameObject& root, TriviaGameManager& game) {
  GameObject& card = ModalCard(root, "quizFinishedPanel", 640, game.quizFinishedPanel);
  // Star and greeting share this parent so that ShowQuizFinishedScreen can hide both after a wrong
  // answer. The hint and the Next button are outside it and stay.
  auto& greetings = Node(card, "greetingsObject", FromTop(50, {820, 260}));
  game.greetingsObject = greetings;
  Icon(greetings, "StarIcon", FromTop(0, {150, 150}), art::StarIcon());
  game.greetingsText = Label(greetings, "greetingsText", FromTop(160, {820, 100}), "", 76,
                             palette::ActionDark, true);
  CardText(card, "NextHint", 320, 80, "Ready for the next question?");
  game.nextButton = CardButton(card, "nextButton", 70, 0, "Next", palette::Action);
}

void BuildWatchAdPanel(GameObject& root, TriviaGameManager& game) {
  GameObject& card = ModalCard(root, "rewardAdPanel", 760, game.rewardAdPanel);
  CardTitle(card, "More lifelines");
  // The text ends 350 below the top of the card, which is 410 above its lower edge; the upper
  // button reaches up to 400.
  CardText(card, "Offer", 190, 160, "Watch a short video for 3 more of each lifeline.");
  game.rewardAdButton =
      CardButton(card, "rewardAdButton", 250, 0, "\u25B6  Watch video", palette::Secondary);
  game.closeWatchAdPanel = CardButton(card, "closeWatchAdPanel", 70, 0, "Close", palette::Disabled);
}

void BuildErrorPanel(GameObject& root, TriviaGameManager& game) {
  GameObject& card = ModalCard(root, "errorPanel", 700, game.errorPanel);
  CardTitle(card, "Trivia is unavailable");
  // ReadQuestionList writes the reason for the refusal here, which can quote a whole question,
  // hence the tall box.
  game.errorText = CardText(card, "errorText", 200, 440, "");
}

void BuildSounds(GameObject& root) {
  auto& player = GameObject::Create("SoundManager", &root);
  auto& sounds = player.AddComponent<SoundManager>();
  for (int i = 0; i < kVoices; ++i)
    sounds.audioSources.push_back(
        GameObject::Create(Indexed("audioSources", i), &player).AddComponent<AudioSource>());
  Audio& audio = Engine::Current().Get<Audio>();
  // The clips fill the members of GameSounds in declaration order, so "click" goes to
  // CommonUIClick and "tick" to PercentageScaleUp. A member added in the middle would shift those
  // after it. "failure" serves both WrongAnswer and LostEffect.
  sounds.gameSounds = {audio.Clip("click"),   audio.Clip("whoosh"), audio.Clip("coin"),
                       audio.Clip("failure"), audio.Clip("pop"),    audio.Clip("success"),
                       audio.Clip("failure"), audio.Clip("hit"),    audio.Clip("tick")};
}

}  // namespace

void BuildTriviaScene(Scene& scene, const std::string& questionsJson) {
  auto frame = core::BuildSessionFrame(scene, kSession);
  // Without a frame there is no play area to build in, so nothing of the game is created.
  if (!frame) return;
  GameObject& area = *frame->playArea;
  BuildSounds(area);

  auto& root = Node(area, "TriviaGameManager", Fill());
  auto& scores = root.AddComponent<GameScoreManager>();
  auto& game = root.AddComponent<TriviaGameManager>();
  // Without this reference the game still runs, but RefreshLifelineButtons switches the lifelines
  // off and answers are not counted.
  game.GameScoreManagerReference = scores;
  game.triviaJson = questionsJson;
  game.greetingsStrings = kGreetings;
  BuildStats(root, scores);
  BuildInitialPanel(root, game);
  BuildQuotePanel(root, game, scores);
  BuildResultPanel(root, game);
  BuildWatchAdPanel(root, game);
  BuildErrorPanel(root, game);

  // The session's start event leads to the same method as the Start button, so either one opens
  // the questions.
  Ref<TriviaGameManager> target(game);
  frame->startEvent->Add([target] {
    if (target) target->StartQuoteQuizGame();
  });
}

void RegisterTriviaScene(SceneManager& scenes) {
  scenes.Register(kTriviaScene, "Trivia Quiz", [](Scene& scene) {
    // Read at every load: a missing list shows the error panel instead of the questions.
    BuildTriviaScene(scene, TextResources::Load(kQuestionResource).value_or(""));
  });
}

}  // namespace games::trivia
