/*
 * Drives a screen built by a script with injected input. The fixture sets the resolution and has
 * the screen built before each test; a test then queues clicks, touches or keys, and Heard steps
 * until they are used up and returns what the listeners noted.
 */
#include "bindings/support/script_test.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/input_injector.h"
#include "platform/engine/services/screen.h"

namespace kr {
namespace {

class UIScripts : public ScriptTest {
 protected:
  UIScripts() {
    // The tests aim at fixed points, so the size has to be settled before the screen is laid out.
    Screen::SetResolution(400, 300);
    Run("UITests.BuildScreen");
  }

  /// What the script's listeners have noted, once the injected input is used up.
  String Heard() {
    while (!InputInjector::isIdle()) Step();
    // Reading also clears the notes: the expectations below never repeat what an earlier call
    // returned.
    return Run("UITests.TakeHeard")->ToString();
  }
};

TEST_F(UIScripts, InputReachesTheListenersOfAScreenThatAScriptBuilt) {
  InputInjector::Click({100, 275});
  InputInjector::Click({100, 225});
  EXPECT_EQ(Heard(), "click;toggle True;");

  InputInjector::BeginTouch(0, {50, 175});
  // The slider follows the finger at 200 pixels for its full range: x = 50 gives 0.25 and x = 150
  // gives 0.75.
  InputInjector::MoveTouch(0, {150, 175});
  InputInjector::EndTouch(0);
  EXPECT_EQ(Heard(), "slider 0.25;slider 0.75;");

  InputInjector::Click({100, 125});
  InputInjector::TypeText("ab1");
  InputInjector::TapKey(KeyCode::Enter);
  // Of the typed "ab1" the letters arrive as capitals and the digit is left out.
  EXPECT_EQ(Heard(), "field AB;");

  Run("UITests.RemoveTheClickListener");
  InputInjector::Click({100, 275});
  // The same click as at the start is now heard by nobody.
  EXPECT_EQ(Heard(), "");
}

TEST_F(UIScripts, ScriptsReadTheTouches) {
  InputInjector::BeginTouch(3, {300, 20}, 0.5f);
  Run("UITests.ReadTheTouch");
}

TEST_F(UIScripts, RecordMembersActFromScripts) {
  InputInjector::BeginTouch(1, {120, 40});
  Run("UITests.RecordMembersActFromScripts");
}

TEST_F(UIScripts, RecordsCrossAsCopies) {
  Run("UITests.RecordsCrossAsCopies");
}

TEST_F(UIScripts, RaycastsAndHandlersCanBeCalledDirectly) {
  Run("UITests.CallRaycastsAndHandlers");
  EXPECT_EQ(Heard(), "click;");
}

TEST_F(UIScripts, GroupsAndBarsKeepThemselvesValid) {
  Run("UITests.RepairAndSnap");
}

TEST_F(UIScripts, SoundAndFilmKeepTimeWithoutADevice) {
  Run("UITests.SoundAndFilmKeepTime");
}

TEST_F(UIScripts, CanvasesRenderersAndRectanglesAnswerScripts) {
  Run("UITests.CanvasesAnswerFromScripts");
}

TEST_F(UIScripts, EventSystemsRaycastersAndEventDataAnswerScripts) {
  Run("UITests.EventsAnswerFromScripts");
}

TEST_F(UIScripts, GraphicsAnswerScripts) {
  Run("UITests.GraphicsAnswerFromScripts");
}

TEST_F(UIScripts, WidgetsAnswerScripts) {
  Run("UITests.WidgetsAnswerFromScripts");
  InputInjector::Click({100, 125});
  InputInjector::TypeText("ab");
  InputInjector::TapKey(KeyCode::Enter);
  // Enter is noted twice, first as sent and then by the listener that noted the field before.
  EXPECT_EQ(Heard(), "sent AB;field AB;");
}

TEST_F(UIScripts, GuiEventsUtilitiesAndContentAnswerScripts) {
  Run("UITests.GuiAnswersScripts");
  InputInjector::TypeText("q");
  InputInjector::TapKey(KeyCode::Enter);
  while (!InputInjector::isIdle()) {
    Step();
    // Stops as soon as the keystrokes for "q" and Enter are there together, so that the script
    // reads them before another step can replace them.
    if (Input::keystrokes().size() == 2) break;
  }
  Run("UITests.ReadTheKeysAsGuiEvents");
}

TEST_F(UIScripts, InputSourcesReadAxesAndButtonsFromKeys) {
  InputInjector::PressKey(KeyCode::Right);
  // The injected press needs a step to take effect, and the key stays down until the script has
  // read it.
  Step();
  Run("UITests.ReadTheHeldArrow");
  InputInjector::ReleaseKey(KeyCode::Right);
}

TEST_F(UIScripts, MisuseIsLoggedAndHarmsNothing) {
  Run("UITests.Misuse");
}

}  // namespace
}  // namespace kr
