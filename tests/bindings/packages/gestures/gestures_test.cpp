/*
 * Plays touches through the input injector and compares the words that the listening scripts have
 * noted down. The fixture's constructor starts the listening, each press or move is followed by
 * steps, and lifting the fingers ends the gesture and takes the text heard.
 */
#include "bindings/support/script_test.h"
#include "platform/engine/input/input_injector.h"

namespace kr {
namespace {

class GestureScripts : public ScriptTest {
 protected:
  GestureScripts() { Run("GestureTests.Listen"); }

  static void Press(int finger, Vector2 position) {
    InputInjector::BeginTouch(finger, position);
    Step(2);
  }

  static void Move(int finger, Vector2 position) {
    InputInjector::MoveTouch(finger, position);
    Step(2);
  }

  /// Lifts the fingers and returns what the scripts have heard.
  std::string Lift(int fingers = 1) {
    for (int finger = 0; finger < fingers; ++finger) InputInjector::EndTouch(finger);
    Step(3);
    return Run("GestureTests.TakeHeard")->ToString().text();
  }
};

TEST_F(GestureScripts, TapsAreToldApartByTime) {
  Press(0, {10, 10});
  Move(0, {15, 10});
  EXPECT_EQ(Lift(), "tap@15 ");
  Press(0, {10, 10});
  EXPECT_EQ(Lift(), "double ");
  Press(0, {10, 10});
  StepSeconds(1);
  EXPECT_EQ(Lift(), "long ");

  Run("GestureTests.InterceptTaps");
  Press(0, {10, 10});
  EXPECT_EQ(Lift(), "");
}

// The two moves cover 40 each, from 100 to 60 to 20, and are reported as one swipe of 80.
TEST_F(GestureScripts, ASwipeReportsItsWholeWay) {
  Press(0, {100, 100});
  Move(0, {100, 60});
  Move(0, {100, 20});
  EXPECT_EQ(Lift(), "swipeDown:80 ");
}

TEST_F(GestureScripts, ASecondFingerCancelsTheFirstAndMakesAPair) {
  // The fingers start 100 apart. At x 260 they are 160 apart, hence out:60; at (100, 200) their
  // line has turned a quarter, hence twist:90; the last target is no movement.
  const std::pair<Vector2, const char*> cases[] = {
      {{260, 100}, "cancel out:60 pinched "},
      {{100, 200}, "cancel twist:90 "},
      {{200, 100}, "cancel pair "},
  };
  for (const auto& [target, heard] : cases) {
    Press(0, {100, 100});
    Press(1, {200, 100});
    Move(1, target);
    EXPECT_EQ(Lift(2), heard);
  }
}

TEST_F(GestureScripts, SubscriptionsKeepTheScriptsOwnDelegates) {
  Run("GestureTests.SubscriptionsKeepTheScriptsOwnDelegates");
}

}  // namespace
}  // namespace kr
