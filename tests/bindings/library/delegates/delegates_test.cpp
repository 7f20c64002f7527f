/*
 * Gives scripts host delegates of many shapes and lets them call these and read back what arrived.
 * HostDelegate picks a delegate by number, those that return nothing write to one shared text, and
 * Heard hands that text over and empties it. The fixture registers both functions before the
 * parameterised test runs the script method that its parameter names.
 */
#include "base/list.h"
#include "bindings/support/script_test.h"
#include "bindings/wrap/marshal.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_helper.h"
#include "platform/engine/animation/animator_override_controller.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/game_object.h"

namespace kr {
namespace {

using ClipPair = AnimatorOverrideController::Pair;

std::string heard;

void Hear(const std::string& text) {
  heard += text + ";";
}

/// Host delegates of the shapes that scripts call, each noting what it was given.
ScriptPtr HostDelegate(int shape) {
  switch (shape) {
    case 0: {
      // Two handlers in one delegate, so a single call notes first;second; in that order.
      Action<> both = [] { Hear("first"); };
      both += [] { Hear("second"); };
      return Marshal<Action<>>::Out(both);
    }
    case 1:
      return Marshal<Action<bool, bool>>::Out(
          Action<bool, bool>([](bool a, bool b) { Hear(fmt::format("{} {}", a, b)); }));
    case 2:
      return Marshal<Predicate<int>>::Out(Predicate<int>([](int number) { return number > 2; }));
    case 3:
      // Answers -7 and 7 rather than -1 and 1, so a caller may rely only on the sign.
      return Marshal<Comparison<int>>::Out(Comparison<int>([](int a, int b) {
        return a < b ? -7 : a > b ? 7 : 0;
      }));
    case 4:
      // Both lengths show in the answer: ab and c give 2 * 10 + 1 = 21, and a null first text
      // gives -1.
      return Marshal<Func<String, String, int>>::Out(
          Func<String, String, int>([](const String& a, const String& b) {
            return a.isNull() ? -1 : static_cast<int>(a.text().size() * 10 + b.text().size());
          }));
    case 5:
      return Marshal<Action<Vector3>>::Out(Action<Vector3>(
          [](Vector3 point) { Hear(fmt::format("{} {} {}", point.x, point.y, point.z)); }));
    case 6:
      // True only for a pair that has a key and no value.
      return Marshal<Predicate<ClipPair>>::Out(
          Predicate<ClipPair>([](const ClipPair& pair) { return pair.key && !pair.value; }));
    case 7:
      return Marshal<Action<ListRef<String>>>::Out(
          Action<ListRef<String>>([](const ListRef<String>& list) {
            Hear(list ? std::to_string(list->count()) : "none");
          }));
    case 8:
      return Marshal<Action<Ref<GameObject>>>::Out(Action<Ref<GameObject>>(
          [](const Ref<GameObject>& object) { Hear(object ? object->name().text() : "none"); }));
    // Any other number gives a predicate that throws when it is called, not when it is made.
    default:
      return Marshal<Predicate<String>>::Out(Predicate<String>([](const String& text) -> bool {
        throw InvalidOperationException("refused " + text.text());
      }));
  }
}

ScriptPtr Heard() {
  // The exchange leaves the text empty, so each note is read once.
  return KR_MonoHelper::GetMonoStringPtr(String(std::exchange(heard, {})));
}

class DelegateScripts : public ScriptTest, public testing::WithParamInterface<const char*> {
 protected:
  DelegateScripts() {
    KR_MonoDLL::AddMonoInternalCall("DelegateTests::HostDelegate", &HostDelegate);
    KR_MonoDLL::AddMonoInternalCall("DelegateTests::Heard", &Heard);
  }
};

TEST_P(DelegateScripts, Hold) {
  Run(std::string("DelegateTests.") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Library, DelegateScripts,
                         testing::Values("ScriptsCallHostDelegatesOfEveryShape",
                                         "ArgumentsOfTheWrongKindArriveAsNull",
                                         "FailuresAnswerZero"),
                         [](const auto& each) { return std::string(each.param); });

}  // namespace
}  // namespace kr
