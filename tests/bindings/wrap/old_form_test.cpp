#include "bindings/support/script_test.h"

namespace kr {
namespace {

// A script built against an earlier mirror calls by the same names and expects the same forms: a
// host that changed a form under a name reads the script's struct from an address that is none.
using OldFormTest = ScriptTest;

TEST_F(OldFormTest, StructPropertiesTakeAndGiveTheirValues) {
  Run("OldFormTests.StructPropertiesTakeAndGiveTheirValues");
}

TEST_F(OldFormTest, StructIndexersTakeAndGiveTheirValues) {
  Run("OldFormTests.StructIndexersTakeAndGiveTheirValues");
}

// A mirror between that one and today's gave those setters the struct by its address.
TEST_F(OldFormTest, SettersThatTakeTheStructByItsAddressAreRefusedWithOneLine) {
  Run("OldFormTests.SettersByAddressAreRefused");
}

}  // namespace
}  // namespace kr
