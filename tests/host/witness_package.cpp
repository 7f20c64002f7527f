#include "witness_package.h"

#include "platform/engine/services/application.h"
#include "platform/engine/services/files.h"

namespace kr {
namespace {

std::string BuiltAssembly(const std::string& file) {
  return Files::Read(Application::installPath() + "/assemblies/" + file);
}

}  // namespace

void WriteWitnessPackage(const ScratchFolder& package) {
  package.Write("mono_android_config.xml", "<configuration/>");
  package.Write("Assemblies/KR_MonoLib.dll", BuiltAssembly("KR_MonoLib.dll"));
  package.Write("Assemblies/ScriptInterface.dll", BuiltAssembly("ScriptInterface.dll"));
  package.Write("Assemblies/ScriptProj.dll", WitnessScripts(1));
}

std::string WitnessScripts(int version) {
  return BuiltAssembly("witness/" + std::to_string(version) + "/ScriptProj.dll");
}

}  // namespace kr
