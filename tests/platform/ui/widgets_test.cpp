// Buttons, groups, sliders, text fields, scroll views and the pointer query, driven by input.
#include <gtest/gtest.h>

#include "platform/input/clipboard.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_fixture.h"

namespace platform {
namespace {

using test::UiTest;

// Adds one button to the canvas, 200 units above its centre, and counts its clicks. Screen points
// are half the canvas units, so 400 x 120 units cover 200 x 60 pixels.
class ButtonTest : public UiTest {
 protected:
  ButtonTest() : button(ui::CreateButton("Play", canvas, "Play")) {
    ui::SetRect(button.gameObject(), ui::At({0.5f, 0.5f}, {0, 200}, {400, 120}, {0.5f, 0.5f}));
    button.onClick.Add([this] { ++clicks; });
  }
  Button& button;
  int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenPressedAndReleasedOnIt) {
  // The button spans x from 170 to 370 pixels on the 540 pixel screen, so (20, 20) is well outside
  // it.
  Vec2 on = Centre(button.gameObject()), off{20, 20};
  Click(on);
  EXPECT_EQ(clicks, 1);
  Press(on);
  Release(off);
  EXPECT_EQ(clicks, 1) << "released elsewhere";
  Press(off);
  Release(on);
  EXPECT_EQ(clicks, 1) << "pressed elsewhere";
  // A press and release within one frame is still a click.
  Inject(InputEvent::PointerDown(on));
  Inject(InputEvent::PointerUp(on));
  Frames(1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ShowsItsPressAndIgnoresInputWhenNotInteractable) {
  Vec2 on = Centre(button.gameObject());
  Press(on);
  EXPECT_TRUE(button.isPressed());
  EXPECT_NE(button.targetGraphic->tint(), Color::White()) << "pressed look";
  Release(on);
  EXPECT_EQ(button.targetGraphic->tint(), Color::White());

  EXPECT_EQ(clicks, 1);
  button.SetInteractable(false);
  Click(on);
  EXPECT_EQ(clicks, 1);
  // The disabled colour replaces both the normal and the pressed look, even after a click on the
  // button.
  EXPECT_EQ(button.targetGraphic->tint(), button.colors.disabled);
}

TEST_F(ButtonTest, RemovedListenersAreNotCalled) {
  int other = 0;
  // Add returns an id that removes just this listener. The fixture's own listener stays, so it
  // counts both clicks and this one only the first.
  ListenerId id = button.onClick.Add([&] { ++other; });
  Click(Centre(button.gameObject()));
  button.onClick.Remove(id);
  Click(Centre(button.gameObject()));
  EXPECT_EQ(other, 1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, CanvasGroupSwitchesInputOffForItsTree) {
  GameObject& panel = GameObject::CreateUI("Panel", &canvas);
  ui::SetRect(panel, ui::Fill());
  // The panel fills the canvas, so the button keeps its place. Its centre is computed again for
  // each click all the same.
  button.gameObject().SetParent(&panel, false);
  auto& group = panel.AddComponent<CanvasGroup>();
  // The flag sits on the parent yet governs the button below it. It takes effect without
  // rebuilding anything, as the second click shows.
  group.interactable = false;
  Click(Centre(button.gameObject()));
  EXPECT_EQ(clicks, 0);
  group.interactable = true;
  Click(Centre(button.gameObject()));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TopmostTargetTakesThePressUnlessItsGroupLetsItThrough) {
  Image& cover = ui::CreatePanel("Cover", canvas);  // drawn after the button: on top
  ui::SetRect(cover.gameObject(), ui::Fill());
  // The cover has no click handler, but it is the topmost target and so swallows the press instead
  // of passing it down.
  Click(Centre(button.gameObject()));
  EXPECT_EQ(clicks, 0);
  cover.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
  Click(Centre(button.gameObject()));
  EXPECT_EQ(clicks, 1);
  cover.gameObject().SetActive(false);
  Click(Centre(button.gameObject()));
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, WidgetScaledToNothingTakesNoPress) {
  Button& shrunk = ui::CreateButton("Shrunk", canvas, "Gone");  // drawn after: on top if hit
  ui::SetRect(shrunk.gameObject(), ui::At({0.5f, 0.5f}, {0, -200}, {400, 120}, {0.5f, 0.5f}));
  int shrunkClicks = 0;
  shrunk.onClick.Add([&] { ++shrunkClicks; });
  // Taken at full size, so the clicks below aim at where the widget would be if it still had an
  // area.
  Vec2 where = Centre(shrunk.gameObject());
  // A zero in x or y alone already leaves no area to hit. Each of the three rounds also clicks the
  // normal button, which must go on working: hence 3 clicks.
  for (Vec3 scale : {Vec3{0, 0, 0}, Vec3{0, 1, 1}, Vec3{1, 0, 1}}) {
    shrunk.transform().SetLocalScale(scale);
    Click(Centre(button.gameObject()));
    Click(where);
  }
  EXPECT_EQ(shrunkClicks, 0);
  EXPECT_EQ(clicks, 3);
  shrunk.transform().SetLocalScale({1, 1, 0});  // flat in depth only: still a whole rectangle
  Click(where);
  EXPECT_EQ(shrunkClicks, 1);
}

TEST_F(ButtonTest, DisabledCanvasHidesItsWidgetsFromThePointer) {
  Vec2 on = Centre(button.gameObject());
  canvas.GetComponent<Canvas>()->SetEnabled(false);
  Click(on);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, PointerOverUiQuery) {
  auto& events = engine.Get<EventSystem>();
  MoveTo(Centre(button.gameObject()));
  EXPECT_TRUE(events.IsPointerOverUI());
  // The canvas covers the whole screen but does not count as UI itself; only a widget under the
  // pointer does.
  MoveTo({5, 5});
  EXPECT_FALSE(events.IsPointerOverUI());
}

TEST_F(ButtonTest, TapCheckNamesWhatACoveredControlLosesItsTapTo) {
  auto& events = engine.Get<EventSystem>();
  Button& other = ui::CreateButton("Other", canvas, "Other");
  ui::SetRect(other.gameObject(), ui::At({0.5f, 0.5f}, {0, -200}, {400, 120}, {0.5f, 0.5f}));
  // At the 0.5 scale the 960 pixel screen is 1920 units high, 960 each way from the centre. A
  // button 1500 units below the centre is off the screen and must be missing from the visible
  // controls.
  Button& offScreen = ui::CreateButton("Hidden", canvas, "Hidden");
  ui::SetRect(offScreen.gameObject(), ui::At({0.5f, 0.5f}, {0, -1500}, {400, 120}, {0.5f, 0.5f}));
  EXPECT_EQ(events.VisibleControls(), (std::vector<Selectable*>{&button, &other}));
  EXPECT_TRUE(events.CheckTappable(button));

  Image& backdrop = ui::CreatePanel("Backdrop", canvas);  // drawn last: over both buttons
  ui::SetRect(backdrop.gameObject(), ui::Fill());
  auto tappable = events.CheckTappable(button);
  ASSERT_FALSE(tappable);
  // The panel takes the tap without being a control, so the message names both the control aimed
  // at and what is in its way.
  EXPECT_NE(tappable.error().find("on Ui/Play lands on Ui/Backdrop, which takes no taps"),
            std::string::npos)
      << tappable.error();
  // A control drawn over another takes its tap: the check names the winner.
  other.gameObject().SetParent(&backdrop.gameObject(), false);
  ui::SetRect(other.gameObject(), ui::At({0.5f, 0.5f}, {0, 200}, {400, 120}, {0.5f, 0.5f}));
  tappable = events.CheckTappable(button);
  ASSERT_FALSE(tappable);
  EXPECT_NE(tappable.error().find("reaches Ui/Backdrop/Other instead"), std::string::npos)
      << tappable.error();
  // Faded out or switched off by a group: not a control the player can use.
  backdrop.gameObject().AddComponent<CanvasGroup>().interactable = false;
  // Play is listed although the backdrop still covers it: being visible here does not mean being
  // tappable, which CheckTappable answers.
  EXPECT_EQ(events.VisibleControls(), (std::vector<Selectable*>{&button}));
}

// Holds a slider and records each value it reports, so tests can check both the values and the
// number of events.
class SliderTest : public UiTest {
 protected:
  SliderTest() : slider(ui::CreateSlider("Volume", canvas)) {
    slider.onValueChanged.Add([this](float v) { values.push_back(v); });
  }
  Slider& slider;
  std::vector<float> values;
};

TEST_F(SliderTest, PressAndDragSetTheValueAndRaiseEvents) {
  Press(At(slider.gameObject(), 0.75f, 0.5f));
  // A press sets the value at once, before any drag: three quarters along the width gives 0.75.
  EXPECT_NEAR(slider.value(), 0.75f, 1e-3f);
  MoveTo(At(slider.gameObject(), 0.25f, 0.5f));  // beyond the drag threshold
  Release(At(slider.gameObject(), 0.25f, 0.5f));
  EXPECT_NEAR(slider.value(), 0.25f, 1e-3f);
  // One event for the press and one for the drag. The release is at the same point as the last
  // move, so it changes nothing and adds no event.
  ASSERT_EQ(values.size(), 2u);
  EXPECT_NEAR(values[0], 0.75f, 1e-3f);
  // Fill and handle follow the value.
  EXPECT_NEAR(slider.fillRect->anchorMax.x, 0.25f, 1e-3f);
  EXPECT_NEAR(slider.handleRect->anchorMin.x, 0.25f, 1e-3f);
}

TEST_F(SliderTest, ClampsRoundsAndNotifiesOnlyOnChange) {
  slider.minValue = 0;
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  slider.SetValue(3.6f);
  slider.SetValue(4.2f);  // still 4
  slider.SetValue(99);
  slider.SetValueWithoutNotify(2);
  // 3.6 rounds to 4 and is reported. 4.2 rounds to 4 again and is not, 99 is clamped to 10 and is
  // reported, and the silent 2 leaves no entry.
  EXPECT_EQ(values, (std::vector<float>{4, 10}));
  EXPECT_EQ(slider.value(), 2);
}

class FieldTest : public UiTest {
 protected:
  FieldTest() : field(ui::CreateInputField("Name", canvas, "Your name")) {
    field.onValueChanged.Add([this](const std::string& t) { changes.push_back(t); });
    field.onEndEdit.Add([this](const std::string& t) { ended.push_back(t); });
  }
  void Type(const std::string& s) { Inject(InputEvent::Typed(s)), Frames(1); }
  // Steps a frame after the press and another after the release, so each is handled on its own.
  void Key(Key k) {
    Inject(InputEvent::KeyDown(k));
    Frames(1);
    Inject(InputEvent::KeyUp(k));
    Frames(1);
  }
  InputField& field;
  std::vector<std::string> changes, ended;
};

TEST_F(FieldTest, TypesOnlyWhileFocused) {
  Type("ignored");
  EXPECT_EQ(field.text(), "");
  Click(Centre(field.gameObject()));
  ASSERT_TRUE(field.isFocused());
  // The placeholder goes away on focus, before anything is typed.
  EXPECT_FALSE(field.placeholder->gameObject().activeSelf());
  Type("Zoé");
  Key(Key::Backspace);  // removes the whole two-byte é
  Type("e!");
  EXPECT_EQ(field.text(), "Zoe!");
  EXPECT_EQ(field.textComponent->text(), "Zoe!");
  // Each edit reports the whole text, not just what was added. The text typed before the focus
  // left no entry.
  EXPECT_EQ(changes, (std::vector<std::string>{"Zoé", "Zo", "Zoe!"}));
  Key(Key::Enter);
  EXPECT_FALSE(field.isFocused());
  // Enter ends the edit, and the end is reported once with the final text.
  EXPECT_EQ(ended, (std::vector<std::string>{"Zoe!"}));
}

TEST_F(FieldTest, PastesTheFirstLineWithinTheLimit) {
  field.characterLimit = 6;
  Clipboard::SetText("abcdefgh\nsecond");
  Click(Centre(field.gameObject()));
  Type("x");
  Key(Key::Paste);
  // The limit counts the text already there: "x" leaves room for five of the pasted characters.
  EXPECT_EQ(field.text(), "xabcde");
}

TEST_F(FieldTest, PressElsewhereEndsTheEditAndNumbersFilter) {
  field.contentType = InputField::ContentType::IntegerNumber;
  Click(Centre(field.gameObject()));
  Type("-12a3.4");
  Click({5, 5});
  EXPECT_FALSE(field.isFocused());
  // The minus at the start and the digits pass the filter; the "a" and the dot are dropped one by
  // one, so the digits after them still count.
  EXPECT_EQ(ended, (std::vector<std::string>{"-1234"}));
}

// A 600 unit list over content 1500 units high, which leaves a scroll range of 900. The row lies
// 50 to 150 units below the content's top.
class ScrollTest : public UiTest {
 protected:
  ScrollTest() : list(ui::CreateScrollList("List", canvas)) {
    ui::SetRect(list.gameObject(), ui::At({0.5f, 0.5f}, {0, 0}, {600, 600}, {0.5f, 0.5f}));
    list.content->sizeDelta = {0, 1500};
    row = &ui::CreateButton("Row", list.content->gameObject(), "Row").gameObject();
    ui::SetRect(*row, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {0, 100}});
    row->GetComponent<Button>()->onClick.Add([this] { ++rowClicks; });
    // Without inertia the content stays where a drag leaves it, so positions can be compared right
    // after the release.
    list.inertia = false;
  }
  void Drag(Vec2 from, Vec2 to) {
    Press(from);
    // Moves in four equal steps with a frame each, like a real finger. The last step reaches the
    // target, so the release adds no distance.
    for (int i = 1; i <= 4; ++i) MoveTo(Vec2::Lerp(from, to, i / 4.0f));
    Release(to);
  }
  ScrollRect& list;
  GameObject* row;
  int rowClicks = 0;
};

TEST_F(ScrollTest, DragScrollsAndCancelsTheRowsClick) {
  EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1);
  Vec2 c = Centre(*row);
  Drag(c, c + Vec2{0, 150});  // 150 px = 300 units at the 0.5 scale
  // The press began on the row, but once it turns into a drag the list owns it and the row must
  // not click.
  EXPECT_EQ(rowClicks, 0);
  EXPECT_NEAR(list.content->anchoredPosition.y, 300, 1);
  // The normalized position is 1 at the top and 0 at the bottom, so 300 of 900 units gives about
  // 0.667.
  EXPECT_NEAR(list.verticalNormalizedPosition(), 1 - 300.0f / 900, 1e-3f);
}

TEST_F(ScrollTest, ContentStaysWithinTheViewport) {
  Vec2 c = Centre(list.gameObject());
  Drag(c, c - Vec2{0, 200});  // pulling down past the top
  EXPECT_NEAR(list.content->anchoredPosition.y, 0, 1e-3f);
  // The two drags ask for 1120 units in all, more than the range of 900, so the position must stop
  // at the limit.
  Drag(c - Vec2{0, 140}, c + Vec2{0, 140});  // 560 units each: far past the bottom
  Drag(c - Vec2{0, 140}, c + Vec2{0, 140});
  EXPECT_NEAR(list.content->anchoredPosition.y, 900, 1e-3f);
  EXPECT_NEAR(list.verticalNormalizedPosition(), 0, 1e-3f);
  list.SetVerticalNormalizedPosition(0.5f);
  // Half of the 900 unit range.
  EXPECT_NEAR(list.content->anchoredPosition.y, 450, 1e-2f);
}

TEST_F(ScrollTest, WheelScrollsAndVerticalOffHoldsStill) {
  // The wheel event carries no position of its own, so the pointer has to be over the list first.
  MoveTo(Centre(list.gameObject()));
  Inject(InputEvent::Wheel(-2));  // towards the user: further down the list
  Frames(1);
  EXPECT_NEAR(list.content->anchoredPosition.y, 2 * list.scrollSensitivity, 1e-3f);
  list.vertical = false;
  Inject(InputEvent::Wheel(-2));
  Frames(1);
  EXPECT_NEAR(list.content->anchoredPosition.y, 2 * list.scrollSensitivity, 1e-3f);
}

TEST_F(ScrollTest, ScrollIntoViewCentresARowAsFarAsTheContentGoes) {
  const struct {
    float rowTop;    // design units below the content's top
    float contentY;  // where the content then sits
  } rows[] = {{800, 550}, {1300, 900}, {0, 0}};
  // A row is centred by taking the middle of its 100 units less half the viewport, then clamping
  // to the range. 800 gives 850 - 300 = 550; 1300 gives 1050, cut to 900; 0 gives -250, raised to
  // 0.
  for (const auto& r : rows) {
    auto& other = ui::CreateButton("Other", list.content->gameObject(), "Other").gameObject();
    ui::SetRect(other, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -r.rowTop}, {0, 100}});
    list.ScrollIntoView(*other.rectTransform());
    EXPECT_NEAR(list.content->anchoredPosition.y, r.contentY, 1e-2f) << r.rowTop;
    EXPECT_EQ(list.velocity(), Vec2{});
    // Each pass makes its own row, so none is left over for the next.
    Destroy(other);
  }
}

TEST_F(ScrollTest, ShortContentSticksToTheTop) {
  list.content->sizeDelta = {0, 200};
  // The content is shorter than the 600 unit viewport and has nothing to scroll, so the next frame
  // must undo this offset.
  list.content->anchoredPosition = {0, 120};
  Frames(1);
  EXPECT_NEAR(list.content->anchoredPosition.y, 0, 1e-3f);
  EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1);
}

TEST_F(ScrollTest, RowsOutsideTheViewportAreNotHit) {
  // The row is scrolled above the viewport: a tap there hits nothing.
  list.content->anchoredPosition = {0, 400};
  Frames(1);
  Vec2 c = Centre(*row);
  // Makes sure the row really is above the viewport. Its centre is 300 units, or 150 pixels, over
  // the top edge and still on the screen, so the miss is due to the viewport and not the screen's
  // edge.
  ASSERT_GT(c.y, At(list.gameObject(), 0, 1).y);
  Click(c);
  EXPECT_EQ(rowClicks, 0);
}

}  // namespace
}  // namespace platform
