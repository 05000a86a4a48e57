/*
 * Injects pointer, key, text and wheel events, steps the engine and reads the result through the
 * static Input calls. An injected event shows only once a frame has run, so the checks come after
 * Frames. State that marks a change (down, up, typed text, scroll) lasts one frame, while held
 * state stays until the release.
 */
#include "platform/input/input_system.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "support/engine_fixture.h"

namespace platform {
namespace {

class InputTest : public test::EngineTest {
 protected:
  // Hands the event to the engine's own InputSystem, the one that Frames advances.
  void Send(InputEvent e) { engine.Get<InputSystem>().Inject(std::move(e)); }
};

TEST_F(InputTest, ButtonIsDownHeldAndUpInTheRightFrames) {
  Send(InputEvent::PointerDown({10, 20}));
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonHeld(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), (Vec3{10, 20, 0}));
  Frames(1);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonHeld(0));
  Send(InputEvent::PointerUp({12, 24}));
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButtonHeld(0));
  EXPECT_EQ(Input::mousePosition(), (Vec3{12, 24, 0}));
  Frames(1);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  // Pointer events drive button 0 only; button 1 stays untouched.
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
}

TEST_F(InputTest, TouchGoesThroughItsPhases) {
  auto phase = [] { return Input::GetTouch(0).phase; };
  Send(InputEvent::PointerDown({100, 100}));
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(phase(), TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  Frames(1);
  EXPECT_EQ(phase(), TouchPhase::Stationary);
  Send(InputEvent::PointerMove({130, 90}));
  Frames(1);
  EXPECT_EQ(phase(), TouchPhase::Moved);
  // The delta is the movement since the frame before: (130 - 100, 90 - 100) = (30, -10). It is
  // zero again in the next frame without a move.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{30, -10}));
  Frames(1);
  EXPECT_EQ(phase(), TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{}));
  Send(InputEvent::PointerUp({130, 90}));
  Frames(1);
  EXPECT_EQ(phase(), TouchPhase::Ended);
  // The ended touch still counts for the frame that reports it and is gone one frame later.
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

// A tap shorter than a frame must not get lost: both edges show together, held is already false,
// and the touch goes straight to Ended without a frame in Began.
TEST_F(InputTest, PressAndReleaseInOneFrameShowBoth) {
  Send(InputEvent::PointerDown({1, 1}));
  Send(InputEvent::PointerUp({1, 1}));
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButtonHeld(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, BackKeyAndTypedText) {
  Send(InputEvent::KeyDown(Key::Back));
  Send(InputEvent::Typed("hé"));
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(Key::Back));
  EXPECT_TRUE(Input::GetKeyHeld(Key::Back));
  EXPECT_EQ(Input::inputString(), "hé");
  Send(InputEvent::KeyUp(Key::Back));
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(Key::Back));
  EXPECT_FALSE(Input::GetKeyHeld(Key::Back));
  EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, InjectedEventsArriveInTheNextFrameOnly) {
  Frames(1);
  Send(InputEvent::Wheel(Vec2{-0.5f, 1.5f}));
  EXPECT_EQ(Input::mouseScrollDelta(), Vec2{});
  Frames(1);
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{-0.5f, 1.5f}));
  Frames(1);
  EXPECT_EQ(Input::mouseScrollDelta(), Vec2{});
}

}  // namespace
}  // namespace platform
