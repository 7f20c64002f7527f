#include "bindings/support/script_test.h"
#include "bindings/wrap/toys.h"

namespace kr {
namespace {

/// Scripts whose Point is not the host's, as from a mirror of another version.
class OtherLayout : public ScriptTest {
 protected:
  OtherLayout() : ScriptTest(KR_TOY_MIRROR) {}
};

TEST_F(OtherLayout, AStructOfAnotherSizeNeverCrossesAndTheRestStillDoes) {
  Run("OtherLayoutTests.NeverCrosses");
}

TEST_F(OtherLayout, ADelegateWithAStructOfAnotherSizeIsRefusedWithOneLine) {
  Run("OtherLayoutTests.RefusesDelegates");
}

TEST_F(OtherLayout, AHostArrayOrABoxOfAStructOfAnotherSizeIsRefusedWithOneLine) {
  Run("OtherLayoutTests.RefusesElementsAndBoxes");
}

// The runtime keeps internal calls across domains, and those refused to the old scripts must serve
// new ones that fit.
TEST_F(OtherLayout, ScriptsOfTheHostsLayoutCrossAgainAfterAReload) {
  Run("OtherLayoutTests.NeverCrosses");
  Reload("ToyInterface", "wrap_tests_scripts");
  Run("WrapTests.Variables");
  Run("WrapTests.Structs");
  Run("WrapTests.CallbackValues");
  Run("WrapTests.Delegates");
}

}  // namespace
}  // namespace kr
