// End to end: the trivia quiz opened from the hub's "More games" and played with taps: right
// answers, each lifeline once, the watch-ad panel, and a wrong answer that reaches the result
// screen. The shipped list is asked from its first question, so the test reads the answers from
// that list.
#include <fstream>
#include <sstream>

#include "app/hub_runner.h"
#include "games/trivia/trivia_database.h"

namespace {

// Short test ads: an interstitial can be closed after 1 s, a video pays after 2 s.
constexpr const char* kShortAds =
    "HUB_ADS_VIDEO_SECONDS=2 HUB_ADS_INTERSTITIAL_SECONDS=1 HUB_ADS_LOAD_SECONDS=0.5";

class TriviaPlayTest : public test::HubTest {
 protected:
  TriviaPlayTest() {
    std::ifstream in(HUB_SOURCE_DIR "/resources/trivia-questions.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(list.Load(text.str()));
  }
  const games::trivia::TriviaObject& Question(int i) const { return list.triviaObjects.at(i); }
  int Right(int i) const { return *games::trivia::AnswerButtonIndex(Question(i).answer); }
  std::string TapRight(int i) const {
    return "tap answerButttons[" + std::to_string(Right(i)) + "]\n";
  }
  std::string TapWrong(int i) const {
    return "tap answerButttons[" + std::to_string((Right(i) + 1) % 4) + "]\n";
  }
  std::string ExpectQuestion(int i) const {
    return "expect-text questionText " + Question(i).question + "\n";
  }
  // From a right answer to the next question: the result panel, its interstitial, next.
  static std::string ResultAndNext() {
    return R"(wait 2.1
expect-active quizFinishedPanel
expect-active greetingsObject
expect-active AdScreen
wait 1.2
tap AdClose
expect-all-tappable quizFinishedPanel
tap nextButton
wait 1
)";
  }

  games::trivia::TriviaDatabase list;
};

TEST_F(TriviaPlayTest, RightAnswersEveryLifelineAndAWrongAnswerToTheResultScreen) {
  std::string script = R"(frames 3
scroll-to ChangeScene(10)
tap ChangeScene(10)
frames 3
expect-active StartUi
expect-text StartGameTask Score 3 points!
tap PlayGameFunc
wait 1
expect-text rightCountText Right | 0
expect-text fiftyCountText 3
expect-all-tappable
)" + ExpectQuestion(0) +
                       TapRight(0) + R"(
expect-active rightObject
expect-text rightCountText Right | 1
expect-text TopUiPoints 1
)" + ResultAndNext() + ExpectQuestion(1) +
                       R"(
tap fiftyFiftyButton
wait 1
expect-text fiftyCountText 2
)" + TapRight(1) + ResultAndNext() +
                       ExpectQuestion(2) + R"(
tap audiencePollButton
expect-text audiencePollCountText 2
expect-active pollResultObjects[0]
expect-active pollResultObjects[3]
tap watchAdButton
expect-active rewardAdPanel
expect-all-tappable rewardAdPanel
tap rewardAdButton
expect-active AdScreen
wait 2.5
tap AdClose
expect-text fiftyCountText 5
tap closeWatchAdPanel
expect-inactive rewardAdPanel
)" + TapRight(2) + ResultAndNext() +
                       ExpectQuestion(3) + R"(
tap skipButton
wait 1
expect-text skipCountText 5
expect-text TopUiPoints 3
)" + ExpectQuestion(4) +
                       TapWrong(4) + R"(
expect-active wrongObject
expect-text wrongCountText Wrong | 1
expect-active WinUi
expect-text WinGameProgress You scored 3/3 points
)";
  EXPECT_EQ(Hub("--headless --fast --script " + Script(script), kShortAds), 0) << errors;

  // The position in the list and the counters survive the restart; home leads to the title
  // panel, whose start asks the same question again.
  EXPECT_EQ(Hub("--headless --fast --scene 10 --script " + Script(R"(frames 3
tap PlayGameFunc
wait 1
expect-text rightCountText Right | 3
expect-text wrongCountText Wrong | 1
expect-text fiftyCountText 5
expect-text skipCountText 5
)" + ExpectQuestion(4) + R"(
wait 1
tap homeButton
expect-active AdScreen
wait 1.2
tap AdClose
expect-active initialPanel
expect-inactive quotePanel
expect-all-tappable
tap startButton
wait 1
expect-active quotePanel
expect-all-tappable
)" + ExpectQuestion(4)),
                kShortAds),
            0)
      << errors;
}

}  // namespace
