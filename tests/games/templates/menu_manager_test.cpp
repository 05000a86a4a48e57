// The template menu framework: registration, the stack, showing and hiding, the back key, and
// the points where the games' copies differ.
#include <tuple>

#include "games/templates/dodadur/menu_copy.h"
#include "games/templates/menu_fixture.h"
#include "platform/scene/time.h"
#include "platform/util/log.h"

namespace {
using namespace platform;
using games::dodadur::MenuType;
using games::templates::BackAction;
using test::MenuTest;

// A copy whose hidden menu stays up when it is the current type again, with its menus set in
// the scene (as one of the other games does).
struct StayCopy {
  enum class MenuType { None, Main, Credit, Exit };
  static std::string Name(MenuType t) { return std::to_string(int(t)); }
  static constexpr games::templates::ManagerLookup kLookup =
      games::templates::ManagerLookup::SetInScene;
  static constexpr bool kHideOnlyWhenNotCurrent = true;
  // No test presses the back key with this copy, so one answer for every type is enough.
  static BackAction Back(MenuType) { return BackAction::Nothing; }
};

class DodaDurMenus : public MenuTest {
 protected:
  DodaDurMenus() {
    games::dodadur::MenuManager& m = MakeManager<games::dodadur::Copy>();
    manager = m;
    // Revive and GameOver get no menu here; the test of unknown types relies on Revive being
    // absent.
    for (auto [type, name] :
         {std::tuple{MenuType::Main, "MainMenu"}, std::tuple{MenuType::Credit, "CreditMenu"},
          std::tuple{MenuType::Setting, "SettingsMenu"},
          std::tuple{MenuType::Gameplay, "GameplayMenu"}, std::tuple{MenuType::Exit, "ExitMenu"}})
      MakeMenu<games::dodadur::Copy>(m.gameObject(), type, name);
    Frames(1);  // the manager starts: registers, hides, opens Main
  }
  // Dereferences the lookup at once, so it is meant only for the five types built in the
  // constructor.
  games::dodadur::Menu& Get(MenuType t) { return *manager->GetMenu(t); }
  Ref<games::dodadur::MenuManager> manager;
  // As a member it exists before the constructor body runs, so it also captures what is logged
  // while the menus are built and the manager starts.
  log::Capture logs;
};

TEST_F(DodaDurMenus, StartsWithEveryMenuHiddenButTheMainMenu) {
  EXPECT_EQ(manager->GetCurrentMenu(), MenuType::Main);
  EXPECT_TRUE(Get(MenuType::Main).visible());
  for (auto t : {MenuType::Credit, MenuType::Setting, MenuType::Gameplay, MenuType::Exit})
    EXPECT_FALSE(Get(t).visible()) << games::dodadur::Copy::Name(t);
}

// Back is a static function of the type alone, so this needs neither a scene nor the fixture.
TEST(DodaDurCopy, BackKeyTable) {
  const std::tuple<MenuType, BackAction> table[] = {
      {MenuType::Main, BackAction::OpenExit},    {MenuType::Credit, BackAction::Close},
      {MenuType::Setting, BackAction::Close},    {MenuType::Exit, BackAction::Close},
      {MenuType::Gameplay, BackAction::Nothing}, {MenuType::Revive, BackAction::Nothing},
      {MenuType::GameOver, BackAction::Nothing}, {MenuType::None, BackAction::Nothing}};
  for (auto [type, action] : table)
    EXPECT_EQ(games::dodadur::Copy::Back(type), action) << games::dodadur::Copy::Name(type);
}

TEST_F(DodaDurMenus, BackKeyOpensTheExitMenuFromMainAndClosesIt) {
  PressBack();
  EXPECT_EQ(manager->GetCurrentMenu(), MenuType::Exit);
  EXPECT_TRUE(Get(MenuType::Exit).visible());
  EXPECT_TRUE(Get(MenuType::Main).visible()) << "opening never hides the menus below";
  PressBack();
  EXPECT_EQ(manager->GetCurrentMenu(), MenuType::Main);
  EXPECT_FALSE(Get(MenuType::Exit).visible());
  manager->OpenMenu(MenuType::Gameplay);
  PressBack();
  // Main and Gameplay are on the stack. A press that closed a menu would leave 1, and one that
  // opened Exit would make 3.
  EXPECT_EQ(manager->stack().size(), 2u) << "the back key does nothing during play";
}

TEST_F(DodaDurMenus, ClosingTheLastMenuKeepsItsTypeAndAnEmptyStackOnlyWarns) {
  // The switch replaces Main instead of stacking on top of it, so the single close that follows
  // empties the stack.
  manager->SwitchMenu(MenuType::Credit);
  manager->CloseMenu();
  EXPECT_TRUE(manager->stack().empty());
  EXPECT_EQ(manager->GetCurrentMenu(), MenuType::Credit);
  // The current type is still Credit, whose back action is Close, so the press reaches CloseMenu
  // with nothing to pop. The close before it still had an entry and logged nothing, hence a count
  // of 1.
  PressBack();  // Credit closes: the stack is empty
  EXPECT_EQ(logs.Count("MenuController CloseMenu ERROR: No menus in stack!"), 1);
  EXPECT_EQ(manager->GetCurrentMenu(), MenuType::Credit);
}

TEST_F(DodaDurMenus, AMenuOpenedTwiceStaysAfterOneClose) {
  manager->OpenMenu(MenuType::Credit);
  manager->OpenMenu(MenuType::Credit);
  manager->CloseMenu();
  // The stack was Main, Credit, Credit. Repeated types are kept as separate entries and a close
  // pops one of them, which leaves Main, Credit.
  EXPECT_EQ(manager->stack().size(), 2u);
  EXPECT_EQ(manager->GetCurrentMenu(), MenuType::Credit);
}

TEST_F(DodaDurMenus, RefusesNoneAndSecondMenusOfATypeAndWarnsOnUnknownTypes) {
  auto& second = MakeMenu<games::dodadur::Copy>(manager->gameObject(), MenuType::Credit, "Second");
  auto& none = MakeMenu<games::dodadur::Copy>(manager->gameObject(), MenuType::None, "NoneMenu");
  // The manager did its own registration when it started in the fixture, so these late menus are
  // handed to it directly.
  manager->RegisterMenu(second);
  manager->RegisterMenu(none);
  EXPECT_TRUE(
      logs.Contains("You are trying to register a Menu Credit that has already been registered."));
  EXPECT_TRUE(logs.Contains("You are trying to register a None type menu that has not allowed."));
  EXPECT_NE(manager->GetMenu(MenuType::Credit), &second) << "the first menu of a type stays";
  manager->OpenMenu(MenuType::Revive);
  EXPECT_TRUE(logs.Contains("You are trying to open a Menu Revive that has not been registered."));
  // The refused open leaves the current type alone: it does not become Revive and does not fall
  // back to None.
  EXPECT_EQ(manager->GetCurrentMenu(), MenuType::Main);
}

TEST_F(MenuTest, AMenuWithoutAManagerOnItsParentIsNeverRegistered) {
  log::Capture logs;
  auto& stray = GameObject::CreateUI("Stray");
  // No manager is passed in and the parent has none, so the lookup fails while the menu is being
  // built. The warning is there without running a frame.
  MakeMenu<games::dodadur::Copy>(stray, MenuType::Credit, "CreditMenu");
  EXPECT_TRUE(logs.Contains("Can't find Menu Manager!"));
}

TEST_F(MenuTest, ButtonsGetExactlyOneActionAndAMissingOneWarns) {
  log::Capture logs;
  // The using-declaration makes the handler callable from the test, whatever its access is in
  // Menu.
  struct Probe : games::dodadur::Menu {
    using games::dodadur::Menu::OnButtonPressed;
  };
  auto& root = GameObject::CreateUI("Root");
  auto& menu = root.AddComponent<Probe>();
  auto& button = GameObject::CreateUI("Button", &root).AddComponent<Button>();
  int first = 0, second = 0;
  // This listener is there to be thrown away: OnButtonPressed replaces the listeners instead of
  // adding one, so a click leaves first at 0 and raises second to 1.
  button.onClick.Add([&] { ++first; });
  menu.OnButtonPressed(button, [&] { ++second; });
  button.onClick.Invoke();
  EXPECT_EQ(std::tuple(first, second), std::tuple(0, 1));
  // A null button must be survivable; the warning names the menu's own object, here Root.
  menu.OnButtonPressed(nullptr, [] {});
  EXPECT_TRUE(
      logs.Contains("There is a 'Button' that is not attached to the 'Root' script,  but "
                    "a script is trying to access it."));
}

// --- hiding with animation ------------------------------------------------------------------

class AnimatedMenu : public MenuTest {
 protected:
  // A main menu and a credit menu whose one element fades out over `hideSeconds`.
  template <class Copy>
  games::templates::Menu<Copy>& Build(float hideSeconds, bool ignoreTimeScale = false) {
    auto& manager = MakeManager<Copy>();
    // The manager is passed explicitly so that the same builder also serves StayCopy, whose lookup
    // expects the reference to be set in the scene.
    MakeMenu<Copy>(manager.gameObject(), Copy::MenuType::Main, "MainMenu", &manager);
    auto& menu =
        MakeMenu<Copy>(manager.gameObject(), Copy::MenuType::Credit, "CreditMenu", &manager);
    menu._useAnimation = true;
    GameObject& element = GameObject::CreateUI("Element", &menu.gameObject());
    auto& tween = element.AddComponent<games::templates::TweenUI>();
    tween._ignoreTimeScale = ignoreTimeScale;
    // A fade carries its alpha in the x component: showing goes from 0 to 1 in half a second, and
    // hiding goes back over hideSeconds.
    tween._onEnable = {
        0.5f, 0, {0, 0, 0}, {1, 0, 0}, games::templates::AnimationTypes::Fade, Ease::Linear, {}};
    tween._onDisable = {
        hideSeconds,  0, {1, 0, 0}, {0, 0, 0}, games::templates::AnimationTypes::Fade,
        Ease::Linear, {}};
    menu._menuAnimation->_objectToAnimate.emplace_back(tween);
    // Menus and tween must be complete before this frame, in which the manager starts with Main
    // open and Credit hidden.
    Frames(1);
    element_ = tween;
    return menu;
  }
  // Without a canvas group nothing dims the element, so a missing one reads as fully opaque.
  float alpha() const { return element_->_cg ? element_->_cg->alpha() : 1; }
  Ref<games::templates::TweenUI> element_;
};

TEST_F(AnimatedMenu, AHideOfZeroSecondsWaitsOneFrame) {
  auto& menu = Build<games::dodadur::Copy>(0);
  auto& manager = *menu.manager();
  manager.OpenMenu(MenuType::Credit);
  manager.CloseMenu();
  // Even a wait of zero is not finished inside CloseMenu, so code that runs right after it still
  // sees the menu.
  EXPECT_TRUE(menu.visible());
  Frames(1);
  EXPECT_FALSE(menu.visible());
}

TEST_F(AnimatedMenu, RealTimeElementsAnimateWhilePausedButTheHideWaitStandsStill) {
  auto& menu = Build<games::dodadur::Copy>(0.2f, true);
  Time::SetTimeScale(0);
  menu.manager()->OpenMenu(MenuType::Credit);
  Frames(15);  // a quarter of a second of real time into the half-second fade
  EXPECT_GT(alpha(), 0.3f);
  EXPECT_LT(alpha(), 0.7f);
  Frames(30);  // the show ends
  menu.manager()->CloseMenu();
  // A full second of real time is five times the 0.2 second hide, so the tween ends, but at time
  // scale 0 the wait has not advanced at all.
  Frames(60);
  EXPECT_LT(alpha(), 0.01f) << "the hide tween ran on real time";
  EXPECT_TRUE(menu.visible()) << "the hide wait counts game time";
  Time::SetTimeScale(1);
  // 15 frames are 0.25 seconds of game time, just past the 0.2 second wait that only now starts to
  // run down.
  Frames(15);
  EXPECT_FALSE(menu.visible());
}

TEST_F(AnimatedMenu, OneCopyKeepsAMenuReopenedDuringItsHide) {
  auto& menu = Build<StayCopy>(0.2f);
  auto& manager = *menu.manager();
  manager.OpenMenu(StayCopy::MenuType::Credit);
  manager.CloseMenu();  // Main is current again
  manager.OpenMenu(StayCopy::MenuType::Credit);
  // Half a second outlasts the 0.2 second hide, so the pending hide has come due and found Credit
  // current again.
  Frames(30);
  EXPECT_TRUE(menu.visible());
}

TEST_F(AnimatedMenu, DodaDurHidesAMenuReopenedDuringItsHide) {
  auto& menu = Build<games::dodadur::Copy>(0.2f);
  auto& manager = *menu.manager();
  manager.OpenMenu(MenuType::Credit);
  manager.CloseMenu();
  // Reopening does not cancel the hide begun by the close. It runs out 0.2 seconds after the close
  // and takes the menu down although Credit is the current type.
  manager.OpenMenu(MenuType::Credit);
  Frames(30);
  EXPECT_FALSE(menu.visible()) << "the pending hide switches the canvas off";
}

TEST_F(AnimatedMenu, ShowStopsAPendingHideWhereTheCopyAsksForIt) {
  auto& menu = Build<games::dodadur::Copy>(0.2f);
  // The steps are the same as in the test before, so this flag alone makes the difference between
  // the menu vanishing and staying.
  menu._menuAnimation->hideAlways = true;
  auto& manager = *menu.manager();
  manager.OpenMenu(MenuType::Credit);
  manager.CloseMenu();
  manager.OpenMenu(MenuType::Credit);
  Frames(30);
  EXPECT_TRUE(menu.visible());
}

}  // namespace
