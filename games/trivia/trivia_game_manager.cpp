/*
 * Runs the quiz from the title panel through questions, lifelines and results. Awake binds the
 * buttons and reads the list, Start restores the stored question, and from then on clicks drive
 * the flow: PrepareNewQuoteQuizUI opens a question, an answer or a skip closes it, and OnClickNext
 * moves on. questionClosed_ guards that cycle against second taps and late entry animations. Input
 * is switched on two levels: whole groups follow the phase of the question, single buttons the
 * lifelines left. GameScoreManager keeps the counters.
 */
#include "games/trivia/trivia_game_manager.h"

#include <algorithm>
#include <functional>

#include "ads/ads_manager.h"
#include "games/trivia/game_statics.h"
#include "games/trivia/generic_tween.h"
#include "games/trivia/sound_manager.h"
#include "platform/scene/engine.h"
#include "platform/store/prefs.h"
#include "platform/tween/tween_runner.h"
#include "platform/util/format.h"
#include "platform/util/log.h"
#include "platform/util/random.h"

using namespace platform;

namespace games::trivia {

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetInput(const Ref<CanvasGroup>& group, bool on) {
  if (group) group->interactable = on;
}
void SetUsable(const Ref<Button>& button, bool usable) {
  if (button) button->SetInteractable(usable);
}
void SetLabel(const Ref<Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}
void Bind(const Ref<Button>& button, std::function<void()> handler) {
  if (button) button->onClick.Add(std::move(handler));
}
// The scene's trivia sound player, or nothing when the layout has none.
SoundManager* Sounds() { return SoundManager::Instance.get(); }

}  // namespace

// --- creation and first frame ---------------------------------------------------------------

void TriviaGameManager::Awake() {
  Show(quotePanel, false);
  Show(quizFinishedPanel, false);
  Show(rewardAdPanel, false);
  Show(errorPanel, false);
  BindButtons();
  ShowPollBars(false);
  // Has to come after the panels are hidden; otherwise the error panel it may show would be hidden
  // again.
  ReadQuestionList();
}

void TriviaGameManager::Start() {
  if (!hasQuestions()) return;
  int stored = Prefs::GetInt(GameStatics::CURRENT_QUIZ_INDEX, 0);
  int count = int(triviaDatabase.triviaObjects.size());
  // A list of 5 accepts 0 to 4, so a stored 5 or -1 becomes 0. PrepareNewQuoteQuizUI indexes the
  // list without a check of its own and relies on this range.
  if (stored < 0 || stored >= count) {
    // The list was shortened since (or the value was damaged): start the list again.
    log::Warning("Trivia: the stored \"" + std::string(GameStatics::CURRENT_QUIZ_INDEX) + "\" is " +
                 std::to_string(stored) + " but the list has " + std::to_string(count) +
                 " questions; asking from the first");
    stored = 0;
  }
  currentQuoteIndex = stored;
}

void TriviaGameManager::BindButtons() {
  Ref<TriviaGameManager> self(this);
  // Wraps a method as a click handler. The Ref is copied into the handler and tested at each
  // click, so a button that outlives the manager calls nothing.
  auto on = [self](void (TriviaGameManager::*handler)()) {
    return [self, handler] {
      if (self) (self.get()->*handler)();
    };
  };
  Bind(startButton, on(&TriviaGameManager::OnClickStart));
  Bind(nextButton, on(&TriviaGameManager::OnClickNext));
  Bind(fiftyFiftyButton, on(&TriviaGameManager::OnClickFiftyFifty));
  Bind(audiencePollButton, on(&TriviaGameManager::OnClickAudiencePoll));
  Bind(skipButton, on(&TriviaGameManager::OnClickSkip));
  Bind(homeButton, on(&TriviaGameManager::OnClickHome));
  Bind(watchAdButton, on(&TriviaGameManager::OnClickWatchAd));
  Bind(closeWatchAdPanel, on(&TriviaGameManager::OnClickCloseAd));
  Bind(rewardAdButton, on(&TriviaGameManager::OnClickRewardAd));
  // The index is captured by value, so each button keeps its own.
  for (int i = 0; i < kAnswers; ++i)
    Bind(answerButttons[i], [self, i] {
      if (self) self->OnClickAnswerButton(i);
    });
}

void TriviaGameManager::ReadQuestionList() {
  auto loaded = triviaDatabase.Load(triviaJson);
  if (loaded) return;
  log::Warning("Trivia: the question list is refused: " + loaded.error());
  SetLabel(errorText, "The questions could not be read:\n" + loaded.error());
  Show(initialPanel, false);
  Show(errorPanel, true);
}

// --- asking ---------------------------------------------------------------------------------

void TriviaGameManager::OnClickStart() {
  if (Sounds()) Sounds()->CommonUIClick();
  // Completing the pop-in leaves the button at full size for when Home brings the title panel
  // back.
  if (startButton)
    if (auto* tween = startButton->gameObject().GetComponent<GenericTween>()) tween->StopTween();
  StartQuoteQuizGame();
}

void TriviaGameManager::StartQuoteQuizGame() {
  if (!hasQuestions()) return;  // the error panel stays up
  Show(initialPanel, false);
  Show(quotePanel, true);
  PrepareNewQuoteQuizUI();
}

void TriviaGameManager::PrepareNewQuoteQuizUI() {
  // Reopens the question, which also lets EnableQuestionInput through. Lifelines and extras stay
  // off until the last answer's entry makes that call.
  questionClosed_ = false;
  SetInput(lifelineButtonsGroup, false);
  SetInput(extrasButtonGroup, false);
  ShowPollBars(false);
  Show(rightObject, false);
  Show(wrongObject, false);
  RefreshLifelineButtons();

  const TriviaObject& entry = triviaDatabase.triviaObjects[currentQuoteIndex];
  SetLabel(questionText, entry.question);
  // The order must match AnswerButtonIndex: an answer of "C" gives 2, and entry.C stands on button
  // 2.
  const std::array<const std::string*, kAnswers> answers{&entry.A, &entry.B, &entry.C, &entry.D};
  for (int i = 0; i < kAnswers; ++i) SetLabel(answerTexts[i], *answers[i]);
  // The list was checked when it was read, so every entry has a letter.
  currentRightAnswerButtonIndex = AnswerButtonIndex(entry.answer).value_or(0);
}

void TriviaGameManager::EnableQuestionInput() {
  // If the question was closed before the last entry ended, the groups must stay off.
  if (questionClosed_) return;
  SetInput(answerGroup, true);
  SetInput(lifelineButtonsGroup, true);
  SetInput(extrasButtonGroup, true);
}

void TriviaGameManager::RefreshLifelineButtons() {
  // Without a score manager all three buttons are off. Only the buttons' own flags change here;
  // the group's flag is left as it is.
  GameScoreManager* scores = GameScoreManagerReference.get();
  SetUsable(fiftyFiftyButton, scores && scores->IsFiftyAvailable());
  SetUsable(audiencePollButton, scores && scores->IsPollAvailable());
  SetUsable(skipButton, scores && scores->IsSkipAvailable());
}

// --- answering --------------------------------------------------------------------------------

void TriviaGameManager::OnClickAnswerButton(int index) {
  if (questionClosed_ || !hasQuestions()) return;
  // Set before the result is handled, so another answer or lifeline during the wait below returns
  // early.
  questionClosed_ = true;
  SetInput(answerGroup, false);
  SetInput(lifelineButtonsGroup, false);
  SetInput(extrasButtonGroup, false);
  GameScoreManager* scores = GameScoreManagerReference.get();
  if (index == currentRightAnswerButtonIndex) {
    if (Sounds()) Sounds()->RightAnswer();
    Show(rightObject, true);
    if (scores) scores->IncreaseRightCount();
  } else {
    if (Sounds()) Sounds()->WrongAnswer();
    Show(wrongObject, true);
    if (scores) scores->IncreaseWrongCount();  // the session's result screen comes up
  }
  // The wait leaves the right or wrong mark in view before the result panel comes up.
  Invoke([this] { ShowQuizFinishedScreen(); }, waitTimeForGoToNextQuestion);
}

void TriviaGameManager::ShowQuizFinishedScreen() {
  if (Sounds()) Sounds()->PanelPopUp();
  // The mark is the only record of the result here: it stays active from the click until the next
  // question is prepared.
  bool right = rightObject && rightObject->activeSelf();
  Show(greetingsObject, right);
  // With no greetings the text stays as it was, since an empty list has no index to pick.
  if (right && !greetingsStrings.empty())
    SetLabel(greetingsText, greetingsStrings[Random::Range(0, int(greetingsStrings.size()))]);
  Show(quizFinishedPanel, true);
  if (ads::AdsManager::instance) ads::AdsManager::instance->ShowInterstitial();
}

void TriviaGameManager::OnClickNext() {
  if (!hasQuestions()) return;
  if (Sounds()) Sounds()->CommonUIClick();
  Show(quoteObject, false);
  Show(quizFinishedPanel, false);
  // Hidden and shown again, so the card and the answers play their entry once more.
  ResetAnswerScales();
  // The buttons are not children of quoteObject, so each one is switched by itself.
  for (auto& button : answerButttons)
    if (button) button->gameObject().SetActive(false);
  Show(quoteObject, true);
  for (auto& button : answerButttons)
    if (button) button->gameObject().SetActive(true);

  // With 10 questions, 8 leads to 9 and 9 back to 0. The new index is stored at once, so a reload
  // resumes at this question.
  int last = int(triviaDatabase.triviaObjects.size()) - 1;
  currentQuoteIndex = currentQuoteIndex >= last ? 0 : currentQuoteIndex + 1;
  Prefs::SetInt(GameStatics::CURRENT_QUIZ_INDEX, currentQuoteIndex);
  PrepareNewQuoteQuizUI();
}

void TriviaGameManager::ResetAnswerScales() {
  auto& tweens = Engine::Current().Get<TweenRunner>();
  for (auto& button : answerButttons) {
    if (!button) continue;
    // A shrink from a 50:50 may still be waiting or running and would overwrite the scale set
    // next.
    tweens.Kill(button->transform());
    button->transform().SetLocalScale({1, 1, 0});
  }
}

// --- lifelines --------------------------------------------------------------------------------

bool TriviaGameManager::SpendLifeline(bool (GameScoreManager::*available)() const,
                                      void (GameScoreManager::*spend)()) {
  // The two member pointers name the check and the decrease of one lifeline, so 50:50 and the poll
  // share the same order: check, sound, lock, spend.
  GameScoreManager* scores = GameScoreManagerReference.get();
  if (!scores || !(scores->*available)() || questionClosed_) return false;
  if (Sounds()) Sounds()->CommonUIClick();
  // Off until EnableQuestionInput switches the group on again, so a second lifeline cannot follow
  // at once. Answers and extras stay usable.
  SetInput(lifelineButtonsGroup, false);
  (scores->*spend)();
  return true;
}

void TriviaGameManager::OnClickFiftyFifty() {
  if (!SpendLifeline(&GameScoreManager::IsFiftyAvailable, &GameScoreManager::DecreseFiftyCount))
    return;
  // With 2 as the right answer this becomes {0, 1, 3}. If position 1 is dropped, {0, 3} is left,
  // and buttons 0 and 3 shrink after one and two steps of delay.
  std::vector<int> wrong;
  for (int i = 0; i < kAnswers; ++i)
    if (i != currentRightAnswerButtonIndex) wrong.push_back(i);
  // One wrong answer stays beside the right one.
  wrong.erase(wrong.begin() + Random::Range(0, int(wrong.size())));
  for (size_t i = 0; i < wrong.size(); ++i) ShrinkAnswer(wrong[i], float(i + 1) * kShrinkStep);
}

void TriviaGameManager::ShrinkAnswer(int button, float delay) {
  // The button stays active at scale 0, and ResetAnswerScales brings it back.
  Button* target = answerButttons[button].get();
  if (!target) return;
  Engine::Current()
      .Get<TweenRunner>()
      .ScaleTo(target->transform(), Vec3{0, 0, 0}, kShrinkSeconds)
      .SetDelay(delay)
      .SetEase(Ease::InBack)
      .OnComplete([] {
        if (Sounds()) Sounds()->ButtonScaleDown();
      });
}

void TriviaGameManager::OnClickAudiencePoll() {
  if (!SpendLifeline(&GameScoreManager::IsPollAvailable, &GameScoreManager::DecresePollCount))
    return;
  // The parentheses make a list with that many votes; braces would make a list holding just the
  // number.
  std::vector<int> votes(Random::Range(kFewestVotes, kMostVotes + 1));
  for (int& vote : votes) vote = Random::Range(0, 7);
  ShowPollResult(PollShares(votes));
}

// Turns votes into percentages over four buckets that add up to about 100. Votes 1, 3 and 5 have a
// bucket each and other values share bucket 0, so {1, 1, 3, 0} at 25 a vote gives {25, 50, 25, 0}.
// A bucket is not an answer button: ShowPollResult decides who gets which share.
std::array<float, TriviaGameManager::kAnswers> TriviaGameManager::PollShares(
    const std::vector<int>& votes) {
  std::array<float, kAnswers> shares{};
  if (votes.empty()) return shares;
  const float share = 100.0f / float(votes.size());
  for (int vote : votes) {
    int bucket = vote == 1 ? 1 : vote == 3 ? 2 : vote == 5 ? 3 : 0;
    shares[bucket] += share;
  }
  return shares;
}

void TriviaGameManager::ShowPollResult(std::array<float, kAnswers> shares) {
  // Largest first, so the right answer gets the top share or ties for it. With 2 as the right
  // answer, {25, 50, 25, 0} is sorted to {50, 25, 25, 0} and the buttons show 25, 25, 50 and 0
  // percent.
  std::sort(shares.begin(), shares.end(), std::greater<>());
  int next = 1;  // the wrong answers take the smaller shares in button order
  for (int i = 0; i < kAnswers; ++i) {
    // Picked before the null check, so a missing bar still uses up its share and the others keep
    // theirs.
    float value = i == currentRightAnswerButtonIndex ? shares[0] : shares[next++];
    if (!pollResultObjects[i]) continue;
    if (GameObject* label = pollResultObjects[i]->gameObject().FindChild("Text"))
      if (Text* text = label->GetComponent<Text>()) text->SetText(FormatFixed(value, 1) + "%");
  }
  ShowPollBars(true);
}

void TriviaGameManager::ShowPollBars(bool shown) {
  for (auto& bar : pollResultObjects)
    if (bar) bar->gameObject().SetActive(shown);
}

void TriviaGameManager::OnClickSkip() {
  // Does not go through SpendLifeline, because a skip also closes the question and locks all three
  // groups. It scores nothing, and the click sound comes from OnClickNext after the pause.
  GameScoreManager* scores = GameScoreManagerReference.get();
  if (!scores || !scores->IsSkipAvailable() || questionClosed_) return;
  questionClosed_ = true;
  SetInput(answerGroup, false);
  SetInput(lifelineButtonsGroup, false);
  SetInput(extrasButtonGroup, false);
  scores->DecreseSkipCount();
  Invoke([this] { OnClickNext(); }, kSkipSeconds);
}

// --- home and the watch-ad panel -------------------------------------------------------------

void TriviaGameManager::OnClickHome() {
  if (Sounds()) Sounds()->CommonUIClick();
  Show(quotePanel, false);
  // Undoes a 50:50, because Start asks the same question again and needs all four answers.
  ResetAnswerScales();
  Show(initialPanel, true);
  if (ads::AdsManager::instance) ads::AdsManager::instance->ShowInterstitial();
}

void TriviaGameManager::OnClickWatchAd() {
  if (Sounds()) Sounds()->CommonUIClick();
  // The ad state is read each time the panel opens; without an ads manager the button is off.
  SetUsable(rewardAdButton,
            ads::AdsManager::instance && ads::AdsManager::instance->IsRewardedAdLoaded());
  Show(rewardAdPanel, true);
}

void TriviaGameManager::OnClickRewardAd() {
  if (!ads::AdsManager::instance) return;
  Ref<TriviaGameManager> self(this);
  // The watched video pays three of each lifeline; the offer keeps its empty reward name.
  ads::AdsManager::instance->ShowRewardedAd(
      [self] {
        // The reward arrives through a callback, so the manager and its score reference are tested
        // again at that moment.
        if (!self || !self->GameScoreManagerReference) return;
        self->GameScoreManagerReference->AddAdReward();
        self->RefreshLifelineButtons();
      },
      "");
}

void TriviaGameManager::OnClickCloseAd() {
  if (Sounds()) Sounds()->CommonUIClick();
  RefreshLifelineButtons();
  Show(rewardAdPanel, false);
}

}  // namespace games::trivia
