#include <gmock/gmock.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/attrdefs.h>
#include <mono/metadata/class.h>
#include <mono/metadata/debug-helpers.h>
#include <mono/metadata/image.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/object.h>
#include <mono/metadata/tokentype.h>

#include <string>
#include <vector>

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

// Every extern of today's mirror, whatever its parameters (by reference, out, arrays, strings,
// enums, generic instances, nested classes, long lists), binds to the host's function: the host
// registers each under the parameter list that the runtime spells for it, and a list spelt
// otherwise would refuse the game's own calls.
TEST_F(OldFormTest, EveryExternOfTheMirrorBindsToTheHostsFunction) {
  // An extern of the host's name in another form finds the refusal, whose address this gives.
  Run("OldFormTests.SettersByAddressAreRefused");
  MonoImage* intermediate = mono_image_loaded("IntermediateForms");
  ASSERT_NE(intermediate, nullptr);
  MonoClass* oldTransform = mono_class_from_name(intermediate, "Host_Engine", "Transform");
  ASSERT_NE(oldTransform, nullptr);
  const void* refusal = mono_lookup_internal_call(
      mono_class_get_method_from_name(oldTransform, "S_position_Impl2864301616", 2));
  ASSERT_NE(refusal, nullptr);

  MonoImage* mirror = mono_image_loaded("ScriptInterface");
  ASSERT_NE(mirror, nullptr);
  // Every class's static constructor registers its calls, and those of its adapter.
  std::vector<MonoClass*> types;
  for (int row = 2; row <= mono_image_get_table_rows(mirror, MONO_TABLE_TYPEDEF); ++row) {
    MonoClass* type = mono_class_get(mirror, MONO_TOKEN_TYPE_DEF | row);
    if (!type) continue;
    types.push_back(type);
    if (MonoVTable* table = mono_class_vtable(mono_domain_get(), type))
      mono_runtime_class_init(table);
  }
  std::vector<std::string> refused;
  size_t externs = 0;
  for (MonoClass* type : types) {
    void* at = nullptr;
    while (MonoMethod* method = mono_class_get_methods(type, &at)) {
      uint32_t implementation = 0;
      mono_method_get_flags(method, &implementation);
      if (!(implementation & MONO_METHOD_IMPL_ATTR_INTERNAL_CALL)) continue;
      ++externs;
      const void* function = mono_lookup_internal_call(method);
      if (!function || function == refusal) refused.push_back(mono_method_full_name(method, true));
    }
  }
  EXPECT_GT(externs, 1000u);
  EXPECT_THAT(refused, testing::IsEmpty());
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

}  // namespace
}  // namespace kr
