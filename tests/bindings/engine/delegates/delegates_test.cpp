/*
 * Lets scripts and the engine call each other's callbacks. The fixture registers four host
 * functions under names that scripts can call, and each case then runs one script method.
 * Callbacks made here note what they receive in one shared string, which the scripts fetch through
 * Heard.
 */
#include "bindings/support/script_test.h"
#include "bindings/wrap/marshal.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_helper.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/services/application.h"
#include "platform/engine/ui/canvas/canvas.h"
#include "platform/engine/ui/widgets/input_field.h"

namespace kr {
namespace {

// Lives as long as the test program and is emptied only by Heard, so notes that one case leaves
// unread turn up in the next.
std::string heard;

void Hear(const std::string& text) {
  heard += text + ";";
}

/// Host callbacks of the engine's types, for scripts to call.
ScriptPtr HostCallback(int which) {
  // The scripts choose by these numbers, so a new order here needs one there too; any number
  // outside 0 to 3 gives the low memory callback.
  switch (which) {
    case 0:
      return Marshal<UICallback<Vector2>>::Out(
          UICallback<Vector2>([](Vector2 point) { Hear(fmt::format("{} {}", point.x, point.y)); }));
    case 1:
      return Marshal<UICallback<Scene, Scene>>::Out(UICallback<Scene, Scene>(
          [](Scene left, Scene right) { Hear(fmt::format("{}", left == right)); }));
    case 2:
      return Marshal<InputField::Validator>::Out(
          InputField::Validator([](const String& text, int index, char16_t added) -> char16_t {
            // The answer depends on all three arguments: for "ab", index 1 and 'c' it is 'd',
            // while index 2 lies past the text and gives '!'.
            return text.text().size() > static_cast<size_t>(index) ? added + 1 : u'!';
          }));
    case 3:
      return Marshal<UICallback<int>>::Out(
          UICallback<int>([](int number) { Hear(std::to_string(number)); }));
    default:
      return Marshal<Application::LowMemoryCallback>::Out(
          Application::LowMemoryCallback([] { Hear("host low memory"); }));
  }
}

void RaiseEngineCallbacks() {
  Application::events().lowMemory.Raise();
  Canvas::willRender().Raise();
}

/// Calls a validator that a script gave, as the input field would.
int Validate(ScriptPtr validator, ScriptPtr text) {
  // Position and character are fixed, so the text is the only argument that a script can vary.
  return Marshal<InputField::Validator>::In(validator).CallBorrowed(Marshal<String>::In(text), 1,
                                                                    u'c');
}

ScriptPtr Heard() {
  // Takes the text and empties the store in one step, so a call gives only what was noted since
  // the last.
  return KR_MonoHelper::GetMonoStringPtr(String(std::exchange(heard, {})));
}

class EngineDelegateScripts : public ScriptTest, public testing::WithParamInterface<const char*> {
 protected:
  // The names have to be known before a case enters the scripts, hence the registration in the
  // constructor.
  EngineDelegateScripts() {
    KR_MonoDLL::AddMonoInternalCall("EngineDelegateTests::HostCallback", &HostCallback);
    KR_MonoDLL::AddMonoInternalCall("EngineDelegateTests::RaiseEngineCallbacks",
                                    &RaiseEngineCallbacks);
    KR_MonoDLL::AddMonoInternalCall("EngineDelegateTests::Validate", &Validate);
    KR_MonoDLL::AddMonoInternalCall("EngineDelegateTests::Heard", &Heard);
  }
};

TEST_P(EngineDelegateScripts, Hold) {
  Run(std::string("EngineDelegateTests.") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Engine, EngineDelegateScripts,
                         testing::Values("ScriptCallbacksAreAddedAndRemoved",
                                         "ScriptsCallTheEnginesCallbacks",
                                         "AValidatorAnswersTheHost",
                                         "TheSampleReaderWritesIntoTheClip",
                                         "MistypedCallbacksReachNothing"),
                         [](const auto& each) { return std::string(each.param); });

}  // namespace
}  // namespace kr
