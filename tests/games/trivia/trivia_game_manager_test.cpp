// The trivia game in its scene: the stored counters, answering, the result panel, next and the
// lifelines, and the error panel of a list that cannot be played.
#include "games/trivia/trivia_game_manager.h"

#include <algorithm>

#include "platform/services/ad_mediation.h"
#include "platform/util/log.h"
#include "trivia_fixture.h"

using namespace platform;
using games::trivia::GameStatics;

namespace {

class TriviaGameManagerTest : public test::TriviaTest {
 protected:
  AdMediation& ads() { return engine.Get<AdMediation>(); }
  // Closes an interstitial the result panel opened.
  void CloseAd() {
    // The countdown has to finish before the ad is closed; the frame afterwards lets the game take
    // in the closing.
    ads().FinishCountdown();
    ads().Close();
    Frames(1);
  }
  std::string PollLabel(int answer) {
    return TextOf(Indexed("pollResultObjects", answer) + "/Text");
  }
  static std::string Indexed(const std::string& field, int i) {
    // Builds the name under which an element of an array field is found in the scene, such as
    // "pollResultObjects[2]".
    return field + "[" + std::to_string(i) + "]";
  }
  // True only when all three groups accept input, so EXPECT_FALSE(InputOn()) shows that at least
  // one is off, not that all are.
  bool InputOn() const {
    return game->answerGroup->interactable && game->lifelineButtonsGroup->interactable &&
           game->extrasButtonGroup->interactable;
  }
};

TEST_F(TriviaGameManagerTest, FirstRunGivesThreeOfEachLifelineUntilARightAnswerIsStored) {
  PlayTrivia();
  EXPECT_EQ(TextOf("rightCountText"), "Right | 0");
  EXPECT_EQ(TextOf("wrongCountText"), "Wrong | 0");
  for (const char* label : {"fiftyCountText", "audiencePollCountText", "skipCountText"})
    EXPECT_EQ(TextOf(label), "3") << label;
  EXPECT_TRUE(Active("quotePanel"));
  EXPECT_FALSE(Active("initialPanel"));
  EXPECT_EQ(TextOf("questionText"), "Q0");
  EXPECT_EQ(TextOf("answerTexts[2]"), "c0");

  // A lifeline used before any right answer comes back on the next load.
  game->OnClickSkip();
  EXPECT_EQ(Stored(GameStatics::SKIP_LIFELINE_COUNT), 2);
  // Loading again with no right answer stored counts as a first run, so the stored 2 goes back to
  // 3.
  PlayTrivia();
  EXPECT_EQ(TextOf("skipCountText"), "3");

  // Once a right answer is stored, the counts are the player's own.
  game->OnClickFiftyFifty();
  // Taking the index from the game makes the answer right whichever question is showing.
  game->OnClickAnswerButton(game->currentRightAnswerButtonIndex);
  EXPECT_EQ(Stored(GameStatics::RIGHT_ANSWER), 1);
  PlayTrivia();
  // The fifty-fifty was used before the right answer was stored, yet the count stays at 2: what
  // matters is whether a right answer is stored at load time.
  EXPECT_EQ(TextOf("fiftyCountText"), "2");
  EXPECT_EQ(TextOf("rightCountText"), "Right | 1");
}

TEST_F(TriviaGameManagerTest, StoredValuesOutOfRangeAreReadSafelyAndLeftAlone) {
  NotFirstRun(-4, 2, 0);
  struct Case {
    int storedIndex;
    const char* question;
  };
  // With four questions the valid indexes are 0 to 3. So 2 is used as it is, while 4 (just past
  // the end), 99 and -1 fall back to the first question.
  for (Case c : {Case{2, "Q2"}, Case{4, "Q0"}, Case{99, "Q0"}, Case{-1, "Q0"}}) {
    SCOPED_TRACE(c.storedIndex);
    Prefs::SetInt(GameStatics::CURRENT_QUIZ_INDEX, c.storedIndex);
    log::Capture log;
    PlayTrivia();
    EXPECT_EQ(TextOf("questionText"), c.question);
    // No case stores 0, so seeing Q0 means the fallback was taken, and the warning must appear in
    // exactly those cases.
    EXPECT_EQ(log.Contains("current_quiz_index"), std::string(c.question) == "Q0");
    // The fallback is not written back: the stored index stays as it was, just as the -4 below
    // does although it is shown as 0.
    EXPECT_EQ(Stored(GameStatics::CURRENT_QUIZ_INDEX), c.storedIndex);
    EXPECT_TRUE(log.Contains("\"fifty_lifeline_count\" is -4"));
    EXPECT_EQ(TextOf("fiftyCountText"), "0");
    EXPECT_FALSE(Usable("fiftyFiftyButton"));
    EXPECT_TRUE(Usable("audiencePollButton"));
    EXPECT_FALSE(Usable("skipButton"));
    EXPECT_EQ(Stored(GameStatics::FIFTY_LIFELINE_COUNT), -4);
  }
}

TEST_F(TriviaGameManagerTest,
       RightAnswerScoresShowsGreetingsAndTheLastQuestionIsFollowedByTheFirst) {
  NotFirstRun(3, 3, 3);
  // Index 3 is the last question, so the next one has to wrap round to 0.
  Prefs::SetInt(GameStatics::CURRENT_QUIZ_INDEX, 3);
  PlayTrivia();
  ASSERT_EQ(TextOf("questionText"), "Q3");
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(game->currentRightAnswerButtonIndex, 3);
  game->OnClickAnswerButton(3);
  EXPECT_EQ(core::GamesManager::Score, 1);
  // NotFirstRun stored one right answer, so this one makes 2, while the session's score starts
  // from 0 and becomes 1.
  EXPECT_EQ(TextOf("rightCountText"), "Right | 2");
  EXPECT_TRUE(Active("rightObject"));
  EXPECT_FALSE(Active("wrongObject"));
  EXPECT_FALSE(Usable("answerButttons[0]"));
  EXPECT_FALSE(Usable("homeButton"));

  // 1.9 s are 114 frames, when the result panel must still be hidden. Ten more make 124, just past
  // 2 s, when it must be open.
  Frames(int(1.9f * 60));
  EXPECT_FALSE(Active("quizFinishedPanel"));
  Frames(10);
  ASSERT_TRUE(Active("quizFinishedPanel"));
  ASSERT_TRUE(Active("greetingsObject"));
  const auto& greetings = game->greetingsStrings;
  EXPECT_NE(std::find(greetings.begin(), greetings.end(), TextOf("greetingsText")),
            greetings.end());
  EXPECT_EQ(ads().showing(), FullScreenAd::Interstitial);
  CloseAd();

  game->OnClickNext();
  EXPECT_FALSE(Active("quizFinishedPanel"));
  EXPECT_EQ(TextOf("questionText"), "Q0");
  EXPECT_EQ(Stored(GameStatics::CURRENT_QUIZ_INDEX), 0);
  EXPECT_FALSE(Active("rightObject"));
  EXPECT_FALSE(InputOn()) << "off until the question has come in";
  Frames(60);
  EXPECT_TRUE(InputOn());
}

TEST_F(TriviaGameManagerTest, AnswerDuringTheEntryKeepsTheInputOff) {
  LoadTrivia();
  core::InGameUi::instance->PlayGameFunc();
  // Two frames in, the question is still arriving. Its entry would normally end by switching the
  // input on, which must not happen once an answer has been given.
  Frames(2);
  game->OnClickAnswerButton(1);
  Frames(60);
  EXPECT_FALSE(game->answerGroup->interactable);
  // Answer 0 is wrong for Q0, so if it were taken a wrong answer would be stored. The -100 is what
  // Stored returns for a key that was never written.
  game->OnClickAnswerButton(0);  // a second answer to the same question is ignored
  EXPECT_EQ(Stored(GameStatics::WRONG_ANSWER), -100);
}

TEST_F(TriviaGameManagerTest, WrongAnswerEndsOnTheResultScreenTheScoreDecides) {
  struct Case {
    int points;
    const char* screen;
  };
  // The needed score is 4, so exactly 4 points win and 3 lose.
  for (Case c : {Case{4, "WinUi"}, Case{3, "LoseUi"}}) {
    SCOPED_TRACE(c.points);
    PlayTrivia();
    core::GamesManager::instance->neededScore = 4;
    core::GamesManager::instance->AddScore(c.points);
    game->OnClickAnswerButton(0);  // Q0's answer is B
    EXPECT_TRUE(Active(c.screen));
    EXPECT_TRUE(Active("wrongObject"));
    EXPECT_EQ(TextOf("wrongCountText"), "Wrong | 1");
    EXPECT_EQ(Stored(GameStatics::WRONG_ANSWER), 1);
    Frames(2 * 60 + 5);
    EXPECT_TRUE(Active("quizFinishedPanel"));
    EXPECT_FALSE(Active("greetingsObject"));
    // Without clearing the stored values, the second case would start with one wrong answer
    // already counted and show 2 instead of 1.
    Prefs::DeleteAll();
  }
}

TEST_F(TriviaGameManagerTest, FiftyFiftyShrinksTwoWrongAnswersOneStepApart) {
  Prefs::SetInt(GameStatics::CURRENT_QUIZ_INDEX, 1);  // Q1's answer is C
  PlayTrivia();
  game->OnClickFiftyFifty();
  EXPECT_EQ(TextOf("fiftyCountText"), "2");
  EXPECT_FALSE(Usable("audiencePollButton")) << "one lifeline a question";
  EXPECT_TRUE(Usable("answerButttons[0]"));

  // Lists the answers whose scale is not exactly 1, so it includes those still shrinking as well
  // as those already gone.
  auto moved = [&] {
    std::vector<int> out;
    for (int i = 0; i < 4; ++i)
      if (ScaleOf(i) != 1) out.push_back(i);
    return out;
  };
  Frames(9);  // 0.15 s: the first has started, the second not yet
  ASSERT_EQ(moved().size(), 1u);
  // Now 15 frames, or 0.25 s, have passed since the tap, so the second answer must have started
  // too.
  Frames(6);
  ASSERT_EQ(moved().size(), 2u);
  Frames(60);
  std::vector<int> gone = moved();
  ASSERT_EQ(gone.size(), 2u);
  for (int i : gone) {
    // Index 2 is C, the right answer, which the lifeline must never remove.
    EXPECT_NE(i, 2);
    EXPECT_EQ(ScaleOf(i), 0);
  }
  EXPECT_EQ(ScaleOf(2), 1);

  // Home brings the answers back for the same question.
  game->OnClickHome();
  EXPECT_TRUE(Active("initialPanel"));
  EXPECT_FALSE(Active("quotePanel"));
  EXPECT_EQ(ads().showing(), FullScreenAd::Interstitial);
  CloseAd();
  game->OnClickStart();
  Frames(60);
  EXPECT_EQ(TextOf("questionText"), "Q1");
  // The same question returns at full size, so the shrunken scales must not carry over from before
  // Home.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ScaleOf(i), 1) << i;
}

TEST_F(TriviaGameManagerTest, AudiencePollGivesTheLargestShareToTheRightAnswer) {
  Prefs::SetInt(GameStatics::CURRENT_QUIZ_INDEX, 1);  // Q1's answer is C
  PlayTrivia();
  // 20 votes: 12 in the first bucket, 3, 4 and 1 in the others.
  std::vector<int> votes;
  // Values 0 and 6 both fall into the first bucket, six votes each. Of the 20 votes the buckets
  // hold 12, 3, 4 and 1, which gives 60, 15, 20 and 5 percent.
  for (int i = 0; i < 12; ++i) votes.push_back(i % 2 == 0 ? 0 : 6);
  for (int vote : {1, 1, 1, 3, 3, 3, 3, 5}) votes.push_back(vote);
  auto shares = games::trivia::TriviaGameManager::PollShares(votes);
  EXPECT_EQ(shares, (std::array<float, 4>{60, 15, 20, 5}));
  // The first share is the largest and goes to the right answer, here index 2. The share that
  // stood at index 2 goes to index 0 in exchange, so the labels read 20, 15, 60 and 5.
  game->ShowPollResult(shares);
  EXPECT_EQ(PollLabel(2), "60.0%");
  EXPECT_EQ(PollLabel(0), "20.0%");
  EXPECT_EQ(PollLabel(1), "15.0%");
  EXPECT_EQ(PollLabel(3), "5.0%");

  // The lifeline itself: a count used, bars shown, the right answer ahead.
  PlayTrivia();
  EXPECT_FALSE(Active("pollResultObjects[0]"));
  game->OnClickAudiencePoll();
  EXPECT_EQ(TextOf("audiencePollCountText"), "2");
  // std::stof stops at the percent sign, so "60.0%" reads as 60.
  float total = 0, right = std::stof(PollLabel(2));
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(Active(Indexed("pollResultObjects", i)));
    total += std::stof(PollLabel(i));
    EXPECT_LE(std::stof(PollLabel(i)), right);
  }
  // Each label is rounded to one decimal and can be off by 0.05, so four of them can miss 100 by
  // 0.2 in total.
  EXPECT_NEAR(total, 100, 0.25f);
}

TEST_F(TriviaGameManagerTest, SkipWithOneLeftMovesOnAndLeavesTheButtonUnusable) {
  // A right answer has to be stored as well, or loading would reset the single skip to 3.
  NotFirstRun(3, 3, 1);
  PlayTrivia();
  game->OnClickSkip();
  EXPECT_EQ(Stored(GameStatics::SKIP_LIFELINE_COUNT), 0);
  EXPECT_EQ(TextOf("skipCountText"), "0");
  EXPECT_FALSE(InputOn());
  Frames(13);
  EXPECT_EQ(TextOf("questionText"), "Q1");
  Frames(60);
  EXPECT_TRUE(InputOn());
  // The groups accept input again, but the skip button's own flag stays off because its count is
  // 0.
  EXPECT_FALSE(Usable("skipButton"));
  EXPECT_TRUE(Usable("fiftyFiftyButton"));
  EXPECT_EQ(core::GamesManager::Score, 0);
  // The 1 is what NotFirstRun stored. A skip counts as neither right nor wrong.
  EXPECT_EQ(Stored(GameStatics::RIGHT_ANSWER), 1);
  EXPECT_EQ(Stored(GameStatics::WRONG_ANSWER), -100);
}

TEST_F(TriviaGameManagerTest, WatchedVideoPaysThreeOfEachLifeline) {
  // Starting from unequal counts shows that the reward is added, not set: 0 becomes 3 while the
  // single skip becomes 4.
  NotFirstRun(0, 0, 1);
  PlayTrivia();
  EXPECT_FALSE(Usable("fiftyFiftyButton"));
  game->OnClickWatchAd();
  ASSERT_TRUE(Active("rewardAdPanel"));
  ASSERT_TRUE(Usable("rewardAdButton"));
  game->OnClickRewardAd();
  ASSERT_EQ(ads().showing(), FullScreenAd::RewardedVideo);
  ads().FinishCountdown();
  Frames(2);
  ads().Close();
  Frames(2);
  EXPECT_EQ(Stored(GameStatics::FIFTY_LIFELINE_COUNT), 3);
  EXPECT_EQ(Stored(GameStatics::SKIP_LIFELINE_COUNT), 4);
  EXPECT_EQ(TextOf("audiencePollCountText"), "3");
  game->OnClickCloseAd();
  EXPECT_FALSE(Active("rewardAdPanel"));
  EXPECT_TRUE(Usable("fiftyFiftyButton"));
}

TEST_F(TriviaGameManagerTest, ListThatCannotBePlayedShowsTheErrorPanel) {
  for (const char* json :
       {"not json", R"({"triviaObjects": []})",
        R"({"triviaObjects": [{"question": "Bad?", "A": "a", "answer": "Z"}]})"}) {
    SCOPED_TRACE(json);
    // The scene's builder reads this member through the fixture each time it runs, so the next
    // load uses the new list.
    questions = json;
    log::Capture log;
    PlayTrivia();
    EXPECT_TRUE(Active("errorPanel"));
    EXPECT_FALSE(Active("quotePanel"));
    EXPECT_FALSE(Active("initialPanel"));
    EXPECT_TRUE(log.Contains("Trivia: the question list is refused"));
    EXPECT_NE(TextOf("errorText").find("could not be read"), std::string::npos);
    // The handlers are called directly, as if their buttons could be tapped. With no question
    // loaded they must do nothing and leave the quiz panel hidden.
    game->OnClickAnswerButton(0);
    game->OnClickNext();
    game->OnClickStart();
    Frames(3);
    EXPECT_FALSE(Active("quotePanel"));
  }
  // The last list of the loop is still loaded, so its message is the one on screen.
  EXPECT_NE(TextOf("errorText").find("entry 0 (\"Bad?\")"), std::string::npos);
}

}  // namespace
