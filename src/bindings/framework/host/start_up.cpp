#include "bindings/wrap/copied_array.h"
#include "bindings/wrap/rows.h"
#include "host/host_game.h"
#include "host/out_of_package_assets.h"
#include "host/script_facade.h"

namespace kr {
namespace {

using LaunchContext = HostGame::LaunchContext;

void Describe(Wrap<HostGame>& w) {
  w.Constructor<>();
  w.Static<&HostGame::Reset>("Reset", 1687759815);
  w.Static<&HostGame::GetMemoryValue>("GetMemoryValue(key)", 947345794);
  w.Static<&HostGame::SetMemoryValue>("SetMemoryValue(key, value)", 1584541124);
  w.Static<&HostGame::DeleteMemoryValue>("DeleteMemoryValue(key)", 2174040438);
  w.Static<&HostGame::HasMemoryValue>("HasMemoryValue(key)", 1336525386);
  w.Static<&HostGame::GetMemoryKeys>("GetMemoryKeys", 2516228132);
}

void Describe(Wrap<LaunchContext>& w) {
  w.Constructor<>();
  w.Field<&LaunchContext::packageGameVer>("packageGameVer");
  w.Field<&LaunchContext::packageMetaVer>("packageMetaVer");
  w.Field<&LaunchContext::packageLocaleVer>("packageLocaleVer");
  w.Field<&LaunchContext::gameSceneName>("gameSceneName");
  w.Field<&LaunchContext::forceBundleMode>("forceBundleMode");
  w.Field<&LaunchContext::forceHotUpdate>("forceHotUpdate");
  w.Field<&LaunchContext::releaseEnv>("releaseEnv");
  w.Field<&LaunchContext::buildPack>("buildPack");
}

void Describe(Wrap<ScriptFacade>& w) {
  w.Constructor<>();
  w.Method("InvokeStaticMethod(assemblyName, nameSpace, className, methodName, args)",
           kCopyingArrays<&ScriptFacade::InvokeStaticMethod>, 2018255758);
  w.Method<&ScriptFacade::Cleanup>("Cleanup", 2876445859);
  w.Property<&ScriptFacade::instance>("instance", 2721199404);
}

void Describe(Wrap<OutOfPackageAssets>& w) {
  w.Field<&OutOfPackageAssets::list, &OutOfPackageAssets::setList>("list", 12540621);
}

}  // namespace

void AddStartUpRows(Rows& rows) {
  rows.Add<HostGame>(Describe);
  rows.Add<LaunchContext>(Describe);
  rows.Add<ScriptFacade>(Describe);
  rows.Add<OutOfPackageAssets>(Describe);
}

}  // namespace kr
