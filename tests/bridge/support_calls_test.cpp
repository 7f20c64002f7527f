#include "bridge_test.h"

namespace kr {
namespace {

using testing::HasSubstr;

std::string CallEach() {
  return KR_MonoHelper::GetGenericReturn<String>(
             KR_MonoEnv::InvokeMonoStaticMethod("ForeignSupportCalls", "", "ForeignSupportCalls",
                                                "CallEach", {}))
      .text();
}

// Another assembly's externs under the names of the bridge's own calls reach the host only as the
// support assembly declares them; each other form is refused with one line, and the bridge's own
// calls go on. The runtime keeps the names of calls, and what it bound them to, for later domains.
TEST_F(BridgeTest, TheBridgesOwnCallsDeclaredOtherwiseElsewhereAreRefusedWithOneLineEach) {
  for (int environment = 1; environment <= 2; ++environment) {
    KR_MonoEnv::LoadAssembly("ForeignSupportCalls");
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(CallEach(),
                "InvalidOperationException,InvalidOperationException,InvalidOperationException,"
                "InvalidOperationException,null")
          << environment;
    }
    const std::string of = " of ForeignSupportCalls passes its values otherwise than the host";
    ExpectErrors({
        "KR_Mono.NativeUtility::CreateInstance(KR_Mono.HostObject,System.Type,object[])" + of +
            ": nativeSelf is a KR_Mono.HostObject of ForeignSupportCalls for one of KR_MonoLib",
        "KR_Mono.NativeUtility::RegisterScriptClass(long,long)" + of +
            ", which takes (string,System.Type)",
        "KR_Mono.BlittableArray`1::M_FreePinnedArray(long)" + of + ", which takes (ulong)",
        "Host_System.Array::G_Length_Impl(long)" + of + ", which takes (int)",
    });
    Run("ReflectionCases.ConstructorsAndFields");
    Run("ArrayCases.BlittableElementsAreShared");
    ExpectErrors({});
    Restart();
  }
}

}  // namespace
}  // namespace kr
