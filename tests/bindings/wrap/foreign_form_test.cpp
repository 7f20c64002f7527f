#include "bindings/support/script_test.h"

namespace kr {
namespace {

/// The toys' mirror, and another assembly that declares some of the toys' calls under the same
/// class names, as a helper kept in the store or written by hand does.
class ForeignForm : public ScriptTest {
 protected:
  ForeignForm() : ScriptTest("ToyInterface") {}
};

TEST_F(ForeignForm, AnExternOfAnotherFormInAnotherAssemblyIsRefusedWithOneLine) {
  Run("ForeignFormTests.ForeignExternsOfAnotherFormAreRefused");
}

// The runtime keeps the names of calls across domains, and so does what it bound them to.
TEST_F(ForeignForm, IsRefusedAgainAfterAReload) {
  Run("ForeignFormTests.ForeignExternsOfAnotherFormAreRefused");
  Reload();
  Run("ForeignFormTests.ForeignExternsOfAnotherFormAreRefused");
}

}  // namespace
}  // namespace kr
