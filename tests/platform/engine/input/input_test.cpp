/*
 * Feeds synthetic input through InputInjector and reads it back through Input, the sensors and the
 * on-screen keyboard. Injected events wait in a queue until Step runs a frame, so the tests depend
 * on how many frames each sequence takes. Pressed and released flags last one frame, while held
 * state and positions persist. Keyboards, axes and simulated mouse buttons are fed by the same
 * events.
 */
#include "platform/engine/input/input.h"

#include "base/exception.h"
#include "platform/engine/input/compass.h"
#include "platform/engine/input/gyroscope.h"
#include "platform/engine/input/input_injector.h"
#include "platform/engine/input/on_screen_keyboard.h"
#include "platform/engine/services/application.h"
#include "support/engine_test.h"

namespace kr {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, QuickClicksEachGetTheirFramesAndPlaces) {
  InputInjector::Click({10, 20});
  InputInjector::Click({30, 40});
  // Both clicks are queued before the first frame, yet they take four: press at (10, 20), release
  // there, press at (30, 40), release there. If press and release shared a frame, a poll of the
  // held state would miss the click.
  for (const Vector2 place : {Vector2{10, 20}, Vector2{30, 40}}) {
    Step();
    EXPECT_TRUE(Input::WasMouseButtonPressed(0) && Input::IsMouseButtonHeld(0));
    EXPECT_EQ(Input::mousePosition(), place);
    Step();
    EXPECT_TRUE(Input::WasMouseButtonReleased(0) && !Input::IsMouseButtonHeld(0));
    EXPECT_EQ(Input::mousePosition(), place);
  }
  Step();
  EXPECT_FALSE(Input::WasMouseButtonReleased(0));
  EXPECT_THROW(Input::IsMouseButtonHeld(3), Exception);
}

TEST_F(InputTest, ATouchPassesThroughItsPhasesAndASecondTapIsCounted) {
  // The touch's beginning gets a frame to itself. The two moves then merge into one frame, whose
  // delta runs from (10, 10) to (15, 11), which is (5, 1).
  InputInjector::BeginTouch(7, {10, 10});
  InputInjector::MoveTouch(7, {12, 10});
  InputInjector::MoveTouch(7, {15, 11});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 1}));
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  // The same finger id may end and begin again in one batch: the end is seen in the first frame
  // and the new touch in the second. It lands one unit away on each axis, close enough to count as
  // a second tap.
  InputInjector::EndTouch(7);
  InputInjector::BeginTouch(7, {14, 10});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).tapCount, 2);

  // Finger 7 is still down, so with multi-touch off finger 8 is ignored. The idle check shows that
  // nothing of it stays queued.
  Input::setMultiTouchEnabled(false);
  InputInjector::BeginTouch(8, {90, 90});
  InputInjector::EndTouch(8);
  Step();
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(InputInjector::isIdle());
}

TEST_F(InputTest, TypingReachesTheOpenKeyboard) {
  // Opening the second keyboard takes the focus from the first.
  const auto first = OnScreenKeyboard::Open("", false);
  const auto keyboard = OnScreenKeyboard::Open("a", false);
  keyboard->characterLimit = 3;
  EXPECT_EQ(first->status(), OnScreenKeyboard::Status::LostFocus);

  // The limit counts characters, not bytes: "a" has room for two more, and ç fits whole although
  // it is two bytes in UTF-8. What the keyboard drops still appears in typedText.
  InputInjector::TypeText("bçd");
  Step();
  EXPECT_EQ(Input::typedText(), "bçd");
  EXPECT_EQ(keyboard->text, "abç");
  // Backspace removes the whole ç, not its last byte, and Enter then closes the keyboard as done.
  InputInjector::TapKey(KeyCode::Backspace);
  InputInjector::TapKey(KeyCode::Enter);
  Step(3);
  EXPECT_EQ(keyboard->text, "ab");
  EXPECT_EQ(keyboard->status(), OnScreenKeyboard::Status::Done);
  EXPECT_FALSE(OnScreenKeyboard::isAnyVisible());
}

TEST_F(InputTest, SensorsReadOnlyWhileEnabled) {
  Input::gyroscope()->enabled = true;
  // Gravity is reported in the device's own axes. After a quarter turn about z, the world's (0,
  // -1, 0) becomes (-1, 0, 0) for the device.
  InputInjector::Turn(Quaternion::Euler(0, 0, 90), {0, 0, 1});
  InputInjector::PointCompass(45);
  InputInjector::Accelerate({0, -1, 0}, 0.01f);
  Step();
  EXPECT_NEAR(Input::gyroscope()->gravity().x, -1, 1e-5);
  // The compass was not enabled, so the injected 45 does not show.
  EXPECT_EQ(Input::compass()->heading(), 0);
  EXPECT_EQ(Input::accelerationEvents().length(), 1);
  Step();
  // The event list covers one frame, while the last acceleration reading stays until another
  // arrives.
  EXPECT_EQ(Input::accelerationEvents().length(), 0);
  EXPECT_EQ(Input::acceleration().y, -1);
}

TEST_F(InputTest, APressCountsForOneFrameAndReleasingAllForgetsWhatIsHeld) {
  InputInjector::PressKey(KeyCode::Escape);
  InputInjector::PressMouse(1);
  Step();
  EXPECT_TRUE(Input::anyKeyPressed());
  // No release was injected, so the second frame ends the press but not the hold.
  Step();
  EXPECT_FALSE(Input::anyKeyPressed());
  EXPECT_TRUE(Input::anyKeyHeld());
  Input::ReleaseAll();
  EXPECT_FALSE(Input::anyKeyHeld());
  EXPECT_FALSE(Input::IsMouseButtonHeld(1));
}

TEST_F(InputTest, AShownKeyboardTakesTheKeysFromTheOneBefore) {
  const auto first = OnScreenKeyboard::Open("", false);
  const auto second = OnScreenKeyboard::Open("", false);
  // Activating the first keyboard again moves the focus back to it, so the queued text goes there
  // and the second stays empty.
  first->setActive(true);
  EXPECT_FALSE(second->active());
  InputInjector::TypeText("x");
  // Escape closes the keyboard as cancelled, a result kept apart from done.
  InputInjector::TapKey(KeyCode::Escape);
  Step(3);
  EXPECT_EQ(first->text, "x");
  EXPECT_EQ(second->text, "");
  EXPECT_TRUE(first->wasCancelled());
  EXPECT_FALSE(first->done());
}

TEST_F(InputTest, TheUsersAccelerationLeavesOutGravity) {
  Input::gyroscope()->enabled = true;
  InputInjector::Turn(Quaternion::identity(), {});
  // The reading includes gravity. With no rotation, gravity is (0, -1, 0), and taking it from
  // (0.5, -1, 0) leaves (0.5, 0, 0).
  InputInjector::Accelerate({0.5f, -1, 0}, 0.01f);
  Step();
  EXPECT_NEAR((Input::gyroscope()->userAcceleration() - Vector3{0.5f, 0, 0}).magnitude(), 0, 1e-5);
  EXPECT_EQ(Input::accelerationEventCount(), 1);
  EXPECT_EQ(Input::GetAccelerationEvent(0).acceleration.x, 0.5f);
  EXPECT_THROW(Input::GetAccelerationEvent(1), IndexOutOfRangeException);
}

TEST_F(InputTest, KeysGoByNameInAnyCase) {
  struct Case {
    const char* name;
    KeyCode key;
  };
  for (const Case& each : {Case{"a", KeyCode::A},
                           {"Z", KeyCode::Z},
                           {"7", KeyCode::Digit7},
                           {"left shift", KeyCode::Shift},
                           {"Page Up", KeyCode::PageUp},
                           {"return", KeyCode::Enter},
                           {"f12", KeyCode::F12}}) {
    EXPECT_EQ(KeyFromName(each.name), each.key) << each.name;
  }
  // A name must match in full: a trailing space, an extra letter or a function key outside the
  // range is refused.
  for (const char* unknown : {"", "f13", "f0", "f1x", "shift ", "aa"}) {
    EXPECT_THROW(KeyFromName(unknown), ArgumentException) << unknown;
  }
}

TEST_F(InputTest, AKeyAxisGlidesAndSnapsBackWhenItReverses) {
  InputInjector::PressKey(KeyCode::D);
  // A frame of 0.1 s moves the axis by 0.3, while the raw axis jumps straight to 1. Five more
  // frames would bring it to 1.8, but it stops at 1.
  Step(1, 0.1);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.3f);
  Step(5, 0.1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
  // D and Left change over in one frame. The axis first drops from 1 to 0 and then moves by 0.3
  // the other way, giving -0.3; without the snap it would still read 0.7.
  InputInjector::ReleaseKey(KeyCode::D);
  InputInjector::PressKey(KeyCode::Left);
  Step(1, 0.1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.3f);
  // Besides zeroing the axes, the reset forgets held keys, although Left was never released.
  Input::ResetAxes();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
  EXPECT_FALSE(Input::IsKeyHeld(KeyCode::Left));
  // Axis names, unlike key names, are case-sensitive.
  EXPECT_THROW(Input::GetAxis("horizontal"), ArgumentException);

  InputInjector::MoveMouse({10, 0});
  InputInjector::PressMouse(0);
  Step();
  EXPECT_TRUE(Input::WasButtonPressed("Fire1") && Input::IsButtonHeld("Fire1"));
  // Mouse axes scale movement by a tenth, so 10 units read as 1. They do not glide: a frame
  // without movement reads 0.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1);
  // Control also drives Fire1. It goes down in the frame where the mouse button comes up, so the
  // button stays held and no release is reported.
  InputInjector::PressKey(KeyCode::Control);
  InputInjector::ReleaseMouse(0);
  Step();
  EXPECT_FALSE(Input::WasButtonReleased("Fire1"));
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
}

TEST_F(InputTest, AFingerCanStandInForTheMouse) {
  // While this is on, a touch drives mouse button 0 and the mouse position, with the same
  // one-frame press and release flags.
  Input::setSimulateMouseWithTouches(true);
  InputInjector::BeginTouch(3, {40, 50});
  Step();
  EXPECT_TRUE(Input::WasMouseButtonPressed(0));
  EXPECT_EQ(Input::mousePosition(), (Vector2{40, 50}));
  InputInjector::EndTouch(3);
  Step();
  EXPECT_TRUE(Input::WasMouseButtonReleased(0));
  Step();
  EXPECT_FALSE(Input::IsMouseButtonHeld(0) || Input::WasMouseButtonReleased(0));
}

TEST_F(InputTest, TheBackButtonLeavesOnlyWhenAllowed) {
  // Escape doubles as the back button, and two frames let both its press and its release pass
  // before the check.
  InputInjector::TapKey(KeyCode::Escape);
  Step(2);
  EXPECT_FALSE(Application::quitRequested());
  Input::setBackButtonLeavesApp(true);
  InputInjector::TapKey(KeyCode::Escape);
  Step(2);
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(InputTest, GravityTellsHowTheDeviceIsHeld) {
  struct Case {
    Vector3 pull;
    DeviceOrientation orientation;
  };
  using enum DeviceOrientation;
  // The axis with the largest pull decides and its sign picks the side: (0.2, 0.9, 0) is judged by
  // y, (0, 0.4, 0.8) by z. No pull at all gives Unknown.
  for (const Case& each : {Case{{0, 0, 0}, Unknown},
                           {{0, -1, 0}, Portrait},
                           {{0.2f, 0.9f, 0}, PortraitUpsideDown},
                           {{-1, 0.3f, 0}, LandscapeLeft},
                           {{1, 0, 0.5f}, LandscapeRight},
                           {{0, 0, -1}, FaceUp},
                           {{0, 0.4f, 0.8f}, FaceDown}}) {
    InputInjector::Accelerate(each.pull, 0.02f);
    Step();
    EXPECT_EQ(Input::deviceOrientation(), each.orientation) << each.pull.x << each.pull.y;
  }
}

TEST_F(InputTest, AKeyboardTakesOnlyItsCharactersAndReplacesItsSelection) {
  // The number pad drops the letter, so "12" gains "34" alone.
  const auto pad = OnScreenKeyboard::Open("12", {.kind = OnScreenKeyboard::Kind::NumberPad});
  InputInjector::TypeText("3a4");
  Step();
  EXPECT_EQ(pad->text, "1234");
  // A selection is a start and a length. Here it covers "23" of "1234"; typing 9 replaces both and
  // leaves the caret after it, at 2.
  pad->setSelection({1, 2});
  InputInjector::TypeText("9");
  Step();
  EXPECT_EQ(pad->text, "194");
  EXPECT_EQ(pad->selection().start, 2);
  // With a selection, Backspace deletes the selected "1" and nothing more.
  pad->setSelection({0, 1});
  InputInjector::TapKey(KeyCode::Backspace);
  Step(2);
  EXPECT_EQ(pad->text, "94");
  // Assigning the text directly moves the caret to its end.
  pad->text = "5";
  EXPECT_EQ(pad->selection().start, 1);
  // A selection beyond the text is clamped to it, here to the single character.
  pad->setSelection({-3, 99});
  EXPECT_EQ(pad->selection().length, 1);
  // The area has height while a keyboard is open and falls back to 0 on closing.
  EXPECT_GT(OnScreenKeyboard::area().height, 0);
  pad->Close();
  EXPECT_EQ(OnScreenKeyboard::area().height, 0);
}

}  // namespace
}  // namespace kr
