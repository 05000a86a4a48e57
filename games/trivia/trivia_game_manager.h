#pragma once
// The trivia game: asks the questions of its list one after another, scores a right answer,
// ends the attempt on the first wrong one, and runs the three lifelines (fifty-fifty, audience
// poll, skip). The position in the list and the counters survive restarts. A list that cannot
// be played shows an error panel instead of a question.
#include <array>
#include <string>
#include <vector>

#include "games/trivia/game_score_manager.h"
#include "games/trivia/trivia_database.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace games::trivia {

class TriviaGameManager : public platform::Behaviour {
 public:
  static constexpr int kAnswers = 4;
  // The audience poll: this many votes at least and at most.
  static constexpr int kFewestVotes = 13, kMostVotes = 32;
  // Fifty-fifty: each wrong answer shrinks over this long, the second one a step later.
  static constexpr float kShrinkSeconds = 0.7f, kShrinkStep = 0.1f;
  // Skip: the next question comes this long after the tap.
  static constexpr float kSkipSeconds = 0.2f;

  // Layout values.
  platform::Ref<GameScoreManager> GameScoreManagerReference;
  TriviaDatabase triviaDatabase;
  std::string triviaJson;  // read into triviaDatabase when the manager is created
  platform::Ref<platform::GameObject> initialPanel, quotePanel, quizFinishedPanel, rewardAdPanel;
  platform::Ref<platform::GameObject> errorPanel;  // in place of the questions when the list is bad
  platform::Ref<platform::Text> errorText;
  platform::Ref<platform::GameObject> quoteObject;  // the question card
  platform::Ref<platform::Text> questionText;
  std::array<platform::Ref<platform::Text>, kAnswers> answerTexts;
  std::array<platform::Ref<platform::Button>, kAnswers> answerButttons;
  platform::Ref<platform::Button> startButton, nextButton, homeButton, watchAdButton,
      closeWatchAdPanel, rewardAdButton, fiftyFiftyButton, audiencePollButton, skipButton;
  platform::Ref<platform::GameObject> rightObject, wrongObject;
  platform::Ref<platform::CanvasGroup> answerGroup, lifelineButtonsGroup, extrasButtonGroup;
  std::array<platform::Ref<platform::Image>, kAnswers> pollResultObjects;  // label "Text" inside
  float waitTimeForGoToNextQuestion = 2;  // seconds from an answer to its result panel
  platform::Ref<platform::GameObject> greetingsObject;
  platform::Ref<platform::Text> greetingsText;
  std::vector<std::string> greetingsStrings;

  // State.
  int currentQuoteIndex = 0;
  int currentRightAnswerButtonIndex = 0;

  // Hides the title panel and asks the current question (bound to the session's start).
  void StartQuoteQuizGame();
  // Switches the input of the question's controls back on; the layout calls it when the
  // question's entry animation ends. Ignored once the question is answered or skipped.
  void EnableQuestionInput();

  // Button handlers.
  void OnClickStart();
  void OnClickNext();
  void OnClickFiftyFifty();
  void OnClickAudiencePoll();
  void OnClickSkip();
  void OnClickHome();
  void OnClickWatchAd();
  void OnClickCloseAd();
  void OnClickRewardAd();
  void OnClickAnswerButton(int index);

  // The poll's shares of 100 in the four buckets, from each vote's draw of 0 to 6: 1, 3 and 5
  // go to the buckets 1, 2 and 3, the rest to bucket 0.
  static std::array<float, kAnswers> PollShares(const std::vector<int>& votes);
  // Labels the poll bars from `shares` (largest to the right answer, the others in button
  // order) and shows them.
  void ShowPollResult(std::array<float, kAnswers> shares);

  // Whether the list was read and can be played.
  bool hasQuestions() const { return !triviaDatabase.triviaObjects.empty(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BindButtons();
  void ReadQuestionList();
  void PrepareNewQuoteQuizUI();
  void ShowQuizFinishedScreen();
  void ShowPollBars(bool shown);
  void RefreshLifelineButtons();
  // Back to full size after a fifty-fifty (stopping a shrink that still runs).
  void ResetAnswerScales();
  void ShrinkAnswer(int button, float delay);
  // Spends a fifty-fifty or a poll while the question is open and one is left: click, the
  // lifeline buttons off, the count down. False when it cannot be used.
  bool SpendLifeline(bool (GameScoreManager::*available)() const,
                     void (GameScoreManager::*spend)());

  // From an answer or a skip until the next question is prepared.
  bool questionClosed_ = false;
};

}  // namespace games::trivia
