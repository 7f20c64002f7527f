/*
 * Drives UI components with injected touches on a fixed screen and compares what script listeners
 * noted with the exact text expected. The fixture sets the resolution and has the scripts build
 * the screen, the touch tests then attach listeners or a button, and HeardAfter lets the input
 * play out before it fetches the notes. Several other tests only run a script method.
 */
#include <gmock/gmock.h>

#include "bindings/support/script_test.h"
#include "framework/components/ui/ui_event_listener.h"
#include "platform/engine/input/input_injector.h"
#include "platform/engine/services/screen.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

// Half of the 400 by 300 that the fixture sets, so touches here land in the centre of the screen.
constexpr Vector2 kMiddle = {200, 150};

class UIComponentScripts : public ScriptTest {
 protected:
  UIComponentScripts() {
    Screen::SetResolution(400, 300);
    Run("UIComponentTests.BuildScreen");
  }

  /// What the script's listeners have noted, once the input is used up and that time has passed.
  String HeardAfter(double seconds = 0) {
    while (!InputInjector::isIdle()) Step();
    // The wait starts only once the queue is empty, so the seconds given count from the last
    // input.
    StepSeconds(seconds);
    return Run("UIComponentTests.TakeHeard")->ToString();
  }
};

TEST_F(UIComponentScripts, TriggersTellPressesLongPressesAndDragsApart) {
  Run("UIComponentTests.ListenToEverything");
  InputInjector::Click(kMiddle);
  EXPECT_EQ(HeardAfter(1), "press True;press False;click;");

  InputInjector::BeginTouch(0, kMiddle);
  // After 0.3 seconds the hold is a long press already, yet the long click comes only during the
  // next second, so the two have separate thresholds.
  EXPECT_EQ(HeardAfter(0.3), "press True;long press True;");
  EXPECT_EQ(HeardAfter(1), "long click;");
  InputInjector::MoveTouch(0, {230, 150});
  // The touch moves from x 200 to 230, which ends the long press, begins a drag and reports the
  // new x.
  EXPECT_EQ(HeardAfter(), "long press False;begin;drag 230;");
  Run("UIComponentTests.StopHearingPresses");
  InputInjector::EndTouch(0);
  EXPECT_EQ(HeardAfter(), "end;");

  // With scaled time stopped the long click must still come, so its wait cannot depend on the time
  // scale.
  Time::setTimeScale(0);
  InputInjector::BeginTouch(0, kMiddle);
  EXPECT_EQ(HeardAfter(1), "long click;");
}

TEST_F(UIComponentScripts, TheButtonDebouncesAndShowsItsPress) {
  Run("UIComponentTests.AddButton");
  InputInjector::Click(kMiddle);
  // The second click follows the first at once and adds nothing, so the two give one note.
  InputInjector::Click(kMiddle);
  EXPECT_EQ(HeardAfter(0.25), "button;");

  InputInjector::BeginTouch(0, kMiddle);
  // Holding alone notes nothing. The button acts on release, though its look has changed by now.
  EXPECT_EQ(HeardAfter(0.25), "");
  Run("UIComponentTests.CheckLook", 0.7f, 0.8f);
  InputInjector::EndTouch(0);
  EXPECT_EQ(HeardAfter(0.25), "button;");
  Run("UIComponentTests.CheckLook", 1.0f, 1.0f);
}

TEST_F(UIComponentScripts, LoadingProgressRisesSlowlyAndFallsAtOnce) {
  Run("UIComponentTests.Loading");
}

TEST_F(UIComponentScripts, ComponentsWithoutTheirPartsSayItOnceAndDoTheRest) {
  Run("UIComponentTests.WithoutTheirParts");
  EXPECT_EQ(log.Count("has no fill image"), 2);
  EXPECT_EQ(log.Count("The loading screen that belongs to no scene object"), 1);
  EXPECT_EQ(log.Count("has no rect"), 1);
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

TEST_F(UIComponentScripts, LabelsAndTabsFillTheirParts) {
  Run("UIComponentTests.Labels");
}

TEST_F(UIComponentScripts, LabelsAndProgressBarsSkipOrFailAtAMissingPartAsEachSetterSays) {
  Run("UIComponentTests.LabelsAndProgressBars");
}

TEST_F(UIComponentScripts, SkinsAndPacksFindByName) {
  Run("UIComponentTests.Lookups");
}

TEST_F(UIComponentScripts, TheSumsEndForAnyInput) {
  Run("UIComponentTests.Sums");
}

TEST_F(UIComponentScripts, SwitchesChangeOnlyWhatTheyAreToldTo) {
  Run("UIComponentTests.Switches");
}

TEST_F(UIComponentScripts, TriggersFedByScriptsKeepTheirRules) {
  Run("UIComponentTests.FeedTriggers");
}

TEST_F(UIComponentScripts, AButtonActsOnlyWhenLiveAndShowsAnyModeByScale) {
  Run("UIComponentTests.FeedButtons");
}

TEST_F(UIComponentScripts, TheLoadingTextChangesByTenthsOfAPercent) {
  Run("UIComponentTests.LoadingByHand");
}

TEST_F(UIComponentScripts, ASlicedImageAsksOnlyForItsBorders) {
  Run("UIComponentTests.SlicedImage");
}

TEST_F(UIComponentScripts, AWebViewThatCannotOpenKeepsNoAddress) {
  Run("UIComponentTests.AWebViewOffTheScene");
}

TEST_F(UIComponentScripts, LookupsTakeTheFirstRecordAndPacksIndexOnce) {
  Run("UIComponentTests.LookupRules");
}

TEST_F(UIComponentScripts, ShapesThatNoFieldUsesStillCarryTheirArgumentsToScripts) {
  const auto go = GameObject::Create("seen");
  const auto other = GameObject::Create("other");
  Unbox<UIEventListener::KeyCodeDelegate>(Run("UIComponentTests.HearKey"))(go, KeyCode::Space);
  Unbox<UIEventListener::VectorDelegate>(Run("UIComponentTests.HearVector"))(go, {1.5f, -2});
  Unbox<UIEventListener::ObjectDelegate>(Run("UIComponentTests.HearObject"))(go, other);
  // Space arrives as its number, 32, and the objects are noted by name.
  EXPECT_EQ(Run("UIComponentTests.TakeHeard")->ToString(),
            "seen key 32;seen vector 1.5 -2;seen object other;");
}

}  // namespace
}  // namespace kr
