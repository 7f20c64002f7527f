#include "bindings/support/script_test.h"

namespace kr {
namespace {

/// Scripts that declare some calls in other forms than the host's, as from a mirror of another
/// version or by hand.
class OtherForm : public ScriptTest {
 protected:
  OtherForm() : ScriptTest("ToyOtherFormInterface") {}
};

TEST_F(OtherForm, ACallDeclaredInAnotherFormIsRefusedAndTheRestStillCross) {
  Run("OtherFormTests.CallsOfAnotherFormAreRefused");
}

// The refusal is by name, and the runtime keeps names across domains: scripts that declare the
// host's forms must get the real calls back.
TEST_F(OtherForm, ScriptsOfTheHostsFormsCrossAgainAfterAReload) {
  Run("OtherFormTests.CallsOfAnotherFormAreRefused");
  Reload("ToyInterface", "wrap_tests_scripts");
  Run("WrapTests.Structs");
  Run("WrapTests.Variables");
}

}  // namespace
}  // namespace kr
