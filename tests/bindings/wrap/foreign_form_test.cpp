#include <fmt/core.h>

#include "bindings/support/script_test.h"
#include "bridge/mono_env.h"
#include "platform/engine/services/application.h"

namespace kr {
namespace {

/// The toys' mirror, and other assemblies that declare some of the toys' calls under the same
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

TEST_F(ForeignForm, AnExternAlikeTheMirrorsStillBindsAfterAnotherOfItsFormIsRefused) {
  Run("ForeignFormTests.AForeignExternAlikeTheMirrorsStillBindsAfterAnotherIsRefused");
}

/// Whether the foreign assemblies load before the toys' classes register their calls, or after.
enum class Order { LoadFirst, RegisterFirst };

class ForeignExternOfTheMirrorsList : public ForeignForm,
                                      public testing::WithParamInterface<Order> {
 protected:
  void RunInOrder() {
    Run("ForeignFormTests.ForeignExternsOfTheMirrorsParameterListsAreRefused",
        GetParam() == Order::LoadFirst);
  }
};

TEST_P(ForeignExternOfTheMirrorsList, IsRefusedWithOneLineAndTheMirrorsStillBinds) {
  RunInOrder();
}

TEST_P(ForeignExternOfTheMirrorsList, IsRefusedAgainAfterAReload) {
  RunInOrder();
  Reload();
  RunInOrder();
}

// A hot-update loader that reads every assembly of a folder from its bytes, the mirror's too.
TEST_P(ForeignExternOfTheMirrorsList, TheMirrorsAssemblyLoadedAgainIsOneLineInEachDomain) {
  const std::string path =
      fmt::format("{}/assemblies/ToyInterface.dll", Application::installPath());
  Run("ForeignFormTests.TheMirrorLoadedAgainIsToldOnceAndRefused", String(path),
      GetParam() == Order::LoadFirst);
  Reload();
  Run("ForeignFormTests.TheMirrorLoadedAgainIsToldOnceAndRefused", String(path),
      GetParam() == Order::LoadFirst);
}

TEST_P(ForeignExternOfTheMirrorsList, TheSameForeignBytesLoadedAgainAreOneLineAFormInEachDomain) {
  const std::string path =
      fmt::format("{}/assemblies/ForeignMirrorForms.dll", Application::installPath());
  Run("ForeignFormTests.ForeignBytesLoadedAgainAreToldOnce", String(path),
      GetParam() == Order::LoadFirst);
  Reload();
  Run("ForeignFormTests.ForeignBytesLoadedAgainAreToldOnce", String(path),
      GetParam() == Order::LoadFirst);
}

INSTANTIATE_TEST_SUITE_P(Orders, ForeignExternOfTheMirrorsList,
                         testing::Values(Order::LoadFirst, Order::RegisterFirst),
                         [](const testing::TestParamInfo<Order>& order) {
                           return order.param == Order::LoadFirst ? "LoadFirst" : "RegisterFirst";
                         });

// The runtime keeps what an earlier domain bound, and the scripts may call a foreign extern before
// the mirror's class of its name registers in this one.
TEST_F(ForeignForm, AForeignExternOfTheMirrorsListIsRefusedBeforeTheMirrorsClassRegisters) {
  Run("ForeignFormTests.UseTheMirrorAlone");
  Reload();
  Run("ForeignFormTests.ForeignExternsAreRefusedBeforeTheMirrorRegisters");
  Reload();
  Run("ForeignFormTests.UseTheMirrorAlone");
}

// An assembly that never names the mirror's types may load first in a later domain, before the
// mirror's assembly, while the runtime still holds what the domain before bound.
TEST_F(ForeignForm, AForeignExternIsRefusedInALaterDomainBeforeTheMirrorLoads) {
  Run("ForeignFormTests.UseTheMirrorAlone");
  // The support assembly stands in for the mirror: the scripts load the foreign one themselves.
  Reload("KR_MonoLib", TestAssembly());
  Run("ForeignFirst.ForeignExternsAreRefusedBeforeTheMirrorLoads");
  KR_MonoEnv::LoadAssembly("ToyInterface");
  Run("ForeignFormTests.TheMirrorBindsAfterTheForeignExterns");
  Reload("ToyInterface", TestAssembly());
  Run("ForeignFormTests.UseTheMirrorAlone");
}

}  // namespace
}  // namespace kr
