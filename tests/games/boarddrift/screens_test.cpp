/*
 * Drives the screens around a run (shop, continue countdown, perfect text, pause, sharing, like
 * button) by calling their handlers directly and reading the resulting state. A test opens the
 * scene before it uses the singletons, and seeds Prefs earlier still when the opening itself has
 * to read them. Effects that need the game loop are read after Frames(n), counted at 60 frames a
 * second; a check with no Frames before it demands that the effect comes at once.
 */
#include "board_drift_fixture.h"
#include "games/boarddrift/continue_timer.h"
#include "games/boarddrift/gui_manager.h"
#include "games/boarddrift/like_us_button.h"
#include "games/boarddrift/pause_gui.h"
#include "games/boarddrift/rate_manager.h"
#include "games/boarddrift/share_manager.h"
#include "games/boarddrift/shop_gui.h"
#include "games/boarddrift/shop_handler.h"
#include "games/boarddrift/shop_item.h"
#include "games/boarddrift/sounds_manager.h"
#include "games/boarddrift/ui_controller.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"
#include "platform/services/sharing.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"

using namespace platform;
using namespace games::boarddrift;

namespace {

class ScreensTest : public test::BoardDriftTest {
 protected:
  ShopHandler& shop() { return *ShopHandler::instance; }
  ShopGUI& shopGui() { return *ShopGUI::instance; }
  // Opens the shop from the main menu and selects board `index`.
  void OpenShopAt(int index) {
    // The menu's own handler opens the shop, so the state change to the shop is covered too; the
    // 60 frames after Scroll let the row come to rest before the selection is read. A failed
    // ASSERT leaves this helper but not the calling test.
    MainMenuGUI::instance->OnShopButtonClick();
    Frames(1);
    shop().Scroll(index);
    Frames(60);
    ASSERT_EQ(shop().selectedItem.get(), shop().shopItems[size_t(index)].get());
  }
  // Counts the click sources present at this moment, not the clicks made since the start.
  int Clicks() {
    int n = 0;
    ForEachObject([&](GameObject& o) { n += o.name() == "click_AudioSource"; });
    return n;
  }
};

TEST_F(ScreensTest, UnlockingTakesThePriceAndRecordsTheBoardOnce) {
  Open();
  OpenShopAt(1);  // "Lime", 5 stars
  EXPECT_EQ(VantorGameManager::instance->gameState, GameState::shop);
  EXPECT_TRUE(shopGui().unlockButton->activeSelf());
  EXPECT_FALSE(shopGui().playButton->activeSelf());

  // One star short of the price of 5: the refusal must leave both the stars and the board as they
  // were.
  score().SetSpecialPoints(4);
  shopGui().onUnlockButtonClick();
  Frames(1);
  EXPECT_FALSE(shop().selectedItem->unlocked) << "too few stars";
  EXPECT_EQ(score().specialPoints(), 4);
  EXPECT_EQ(Clicks(), 1) << "only the button sound";

  // Enough for two purchases: 12 - 5 = 7 after the button, then 7 - 5 = 2 after the direct call
  // below, which does not check whether the board is already unlocked.
  score().SetSpecialPoints(12);
  shopGui().onUnlockButtonClick();
  Frames(1);
  EXPECT_TRUE(shop().selectedItem->unlocked);
  EXPECT_EQ(score().specialPoints(), 7);
  // Each stored name is followed by a comma, the last one included.
  EXPECT_EQ(Prefs::GetString("BOUGHTITEMS"), "Lime,");
  EXPECT_TRUE(shopGui().playButton->activeSelf());
  shop().UnlockShopItem(*shop().selectedItem);  // a name already stored is not added again
  EXPECT_EQ(Prefs::GetString("BOUGHTITEMS"), "Lime,");
  EXPECT_EQ(score().specialPoints(), 2) << "but the price is taken";

  // Play stores the board's name, returns to the menu and changes the boat's sprite, all within
  // one frame.
  shopGui().onPlayButtonClick();
  Frames(1);
  EXPECT_EQ(Prefs::GetString("SHOPITEMTOUSE"), "Lime");
  EXPECT_EQ(VantorGameManager::instance->gameState, GameState::menu);
  EXPECT_TRUE(MainMenuGUI::instance->gameObject().activeSelf());
  EXPECT_EQ(boat()._BoatSpriteTransform->GetComponent<SpriteRenderer>()->sprite,
            shop().shopItems[1]->sprite->sprite);
}

TEST_F(ScreensTest, StoredBoardsThatNameNoBoardFallBackToTheFirstWithOneWarning) {
  struct Case {
    const char *bought, *inUse, *warning;
  } cases[] = {
      {"Lime,Ocean,", "Ocean", nullptr},
      {"", "Hovercraft", "\"SHOPITEMTOUSE\" is no board"},
      {"", "Ocean", "\"SHOPITEMTOUSE\" is no board"},  // not bought
      {"Lime,Zeppelin,", "Lime", "\"BOUGHTITEMS\" names a board"},
  };
  // Prefs are written before Open() because the boards are restored while the scene opens. The log
  // capture also starts before it and is new for each case, so the count begins at zero.
  for (const Case& c : cases) {
    Prefs::SetString("BOUGHTITEMS", c.bought);
    Prefs::SetString("SHOPITEMTOUSE", c.inUse);
    log::Capture log;
    Open();
    // The fallback to "Classic" applies when the warning is about the board in use. With
    // "Lime,Zeppelin," the unknown name is reported, yet Lime is bought and stays in use. The null
    // test comes first because a std::string cannot be built from a null pointer.
    const std::string expected =
        c.warning && std::string(c.warning).find("SHOPITEM") != std::string::npos ? "Classic"
                                                                                  : c.inUse;
    EXPECT_EQ(shop().shopItemToUse->gameObject().name(), expected) << c.inUse;
    // An exact count, so a valid store must stay silent and a bad one must not warn twice.
    EXPECT_EQ(log.Count("Board Drift:"), c.warning ? 1 : 0) << c.inUse;
    if (c.warning) {
      EXPECT_TRUE(log.Contains(c.warning)) << c.warning;
    }
    EXPECT_EQ(Prefs::GetString("SHOPITEMTOUSE"), c.inUse) << "the stored value is left alone";
  }
}

// The end is due after 2 s of waiting and 3 s of counting, 300 frames in all. The samples fall at
// frames 1, 120, 170, 190, 250 and 310; the later ones keep ten frames away from the changes at
// 180, 240 and 300, so a frame of drift does not matter.
TEST_F(ScreensTest, TheContinueCountdownShowsSecondsLeftRoundedUpThenEndsTheRun) {
  OpenAndRun();
  boat().Death();
  Frames(1);
  ContinueTimer& timer = *FindObjectOfType<ContinueTimer>();
  auto shown = [&] { return timer.timerText->text(); };
  EXPECT_EQ(shown(), "3");
  Frames(119);  // the 2 s wait
  EXPECT_EQ(shown(), "3");
  Frames(50);
  EXPECT_EQ(shown(), "3") << "the first second after the wait";
  Frames(20);
  EXPECT_EQ(shown(), "2");
  Frames(60);
  EXPECT_EQ(shown(), "1");
  EXPECT_FALSE(core::InGameUi::instance->LoseUi->activeSelf());
  Frames(60);
  EXPECT_TRUE(VantorGameManager::instance->oneMoreChanceUsed);
  EXPECT_TRUE(core::InGameUi::instance->LoseUi->activeSelf());
  // Asks about the hierarchy, so it holds whether the timer itself or a parent was switched off.
  EXPECT_FALSE(timer.gameObject().activeInHierarchy());
}

TEST_F(ScreensTest, PerfectTextShowsForAWhileAndACountOfZeroEmptiesIt) {
  OpenAndRun();
  UIController& ui = *UIController::instance();
  ui.SetPerfectCount(2);
  Frames(1);
  EXPECT_EQ(ui._textPerfect->text(), "AMAZING : 2");
  EXPECT_TRUE(ui._textPerfect->gameObject().activeSelf());
  // The cast drops a fraction of a frame; the two extra frames carry the test past the end of the
  // display time.
  Frames(int(ui._textPerfectTime * 60) + 2);
  EXPECT_FALSE(ui._textPerfect->gameObject().activeSelf());
  ui.SetPerfectCount(0);
  Frames(1);
  EXPECT_EQ(ui._textPerfect->text(), "");
  EXPECT_FALSE(ui._textPerfect->gameObject().activeSelf());
}

TEST_F(ScreensTest, PauseStopsTimeTogglesSoundAndHomeReloadsAtFullSpeed) {
  OpenAndRun();
  GUIManager::instance->ShowPauseGUI();
  PauseGUI& pause = *GUIManager::instance->pauseGUI->GetComponent<PauseGUI>();
  // Frames(1) below still has to deliver the sound change although game time stands still.
  EXPECT_EQ(Time::timeScale(), 0);
  pause.OnSoundButtonClick();
  Frames(1);
  EXPECT_FALSE(SoundsManager::audioEnabled);
  EXPECT_EQ(AudioListener::volume(), 0);
  pause.OnSoundButtonClick();
  pause.OnCloseButtonClick();
  EXPECT_EQ(Time::timeScale(), 1);

  // The Ref turns false once its boat is destroyed, which is how the reload is recognised; it must
  // be taken before the home button is clicked.
  Ref<Boat> old = boat();
  GUIManager::instance->ShowPauseGUI();
  pause.onHomeButtonClick();
  // Checked before a frame runs: the time scale belongs to the engine, not to the scene, so a
  // scale left at 0 would freeze the newly loaded scene.
  EXPECT_EQ(Time::timeScale(), 1);
  Frames(2);
  EXPECT_FALSE(old) << "the scene was loaded again";
  EXPECT_TRUE(core::InGameUi::instance->StartUi->activeSelf());
}

TEST_F(ScreensTest, RateShareAndTellGoThroughTheSharingService) {
  Open();
  MainMenuGUI::instance->OnRateButtonClick();
  ShareManager::instance->share();
  FindObjectOfType<OpenLinkButton>()->OnAndroidTextSharingClick();
  // Held by reference, so the same variable shows the third request after the frame. The sizes are
  // asserted because the indexing below would otherwise run past the end.
  const auto& requests = engine.Get<Sharing>().requests();
  ASSERT_EQ(requests.size(), 2u) << "the text waits for the end of the frame";
  Frames(1);
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].kind, "link");
  EXPECT_EQ(requests[0].text, RateManager::instance->androidAppStoreUrl);
  EXPECT_EQ(requests[1].kind, "screenshot");
  EXPECT_EQ(requests[1].text, ShareManager::instance->shareMessage);
  EXPECT_EQ(requests[2].title, "Share Via");
  EXPECT_EQ(requests[2].subject, "Share");
}

TEST_F(ScreensTest, TheShopRowFollowsADragAndSettlesOnTheNearestBoard) {
  Open();
  ASSERT_FALSE(shop().scrollInput->enabled()) << "no scrolling while the shop is closed";
  MainMenuGUI::instance->OnShopButtonClick();
  Frames(1);
  EXPECT_TRUE(shop().scrollInput->enabled());
  const float spacing = shop().spacing;
  const float last = float(shop().shopItems.size() - 1);

  // Dragging left moves towards higher indexes. At -1.4 spacings board 1 is 0.4 away and board 2
  // is 0.6 away, so board 1 is selected and the row settles at -1 spacing.
  shop().DragBy(-1.4f * spacing);
  Frames(1);
  EXPECT_FLOAT_EQ(shop().row->anchoredPosition.x, -1.4f * spacing) << "held where the finger is";
  EXPECT_EQ(shop().selectedItem.get(), shop().shopItems[1].get()) << "the board nearest the centre";
  shop().SnapToNearest();
  Frames(60);
  EXPECT_NEAR(shop().row->anchoredPosition.x, -spacing, 1);
  EXPECT_EQ(shopGui().selectedItemText->text(), "Lime");

  // Board i is centred at -i spacings, so if the last index were 3 the row would stop at -3.5. The
  // drag back the other way stops at +0.5, from where board 0 is the nearest.
  shop().DragBy(-100 * spacing);  // no further than half a board beyond either end
  EXPECT_FLOAT_EQ(shop().row->anchoredPosition.x, -(last + 0.5f) * spacing);
  shop().SnapToNearest();
  shop().DragBy(100 * spacing);
  EXPECT_FLOAT_EQ(shop().row->anchoredPosition.x, 0.5f * spacing);
  shop().SnapToNearest();
  Frames(60);
  EXPECT_EQ(shop().selectedItem.get(), shop().shopItems[0].get());

  shopGui().OnBackButtonClick();
  EXPECT_FALSE(shop().scrollInput->enabled());
}

TEST_F(ScreensTest, LikeUsPulsesOpensThePageAndThenHides) {
  Open();
  auto* like = FindObjectOfType<LikeUsButton>();
  ASSERT_TRUE(like);
  // Copied before the first frame, while the text still has its full size to compare against.
  const Vec3 full = like->descriptionText->transform().localScale();
  Frames(6);
  const float x = like->descriptionText->transform().localScale().x;
  EXPECT_LT(x, full.x);
  EXPECT_GE(x, full.x - 0.1f);
  Frames(120);  // shrinks by 0.1 and grows back, over and over
  EXPECT_GE(like->descriptionText->transform().localScale().x, full.x - 0.1f);

  // One click drives both the link and the hiding: the request is there at once, the button
  // disappears by the next frame.
  like->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(engine.Get<Sharing>().requests().back().text,
            like->GetComponent<OpenLinkButton>()->url);
  Frames(1);
  EXPECT_FALSE(like->gameObject().activeSelf());
}

}  // namespace
