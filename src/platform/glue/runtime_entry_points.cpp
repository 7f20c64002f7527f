// Starting and stopping, loading assemblies, and calling static methods.

#include <mono/metadata/exception.h>
#include <mono/metadata/object.h>

#include "platform/glue/foreign_externs.h"
#include "platform/glue/invoke.h"
#include "platform/glue/refused_calls.h"
#include "platform/glue/runtime.h"

namespace kr::glue {
namespace {

std::string OrEmpty(const char* text) {
  return text ? text : "";
}

}  // namespace

void InitMono(const char* libPath, const char* etcPath, const char* configOverride,
              ImageLoadCallback imageLoadCallback, LogCallback logCallback, GCCallback gcCallback,
              AssemblyLoadCallback assemblyLoadCallback) {
  StartRuntime(libPath, etcPath, configOverride,
               {imageLoadCallback, logCallback, gcCallback, assemblyLoadCallback});
}

void CleanupMono() {
  StopRuntime();
}

void CreateScriptDomain(const char* defaultAssembly) {
  if (defaultAssembly && OpenDomain(defaultAssembly))
    currentDomain->LoadSupportAssembly(defaultAssembly);
}

void UnloadScriptDomain() {
  CloseDomain();
}

void GC() {
  if (currentDomain) currentDomain->proxies().Sweep(Host().proxyCollected);
}

void AddMonoInternalCall(const char* callPath, const void* function) {
  if (!callPath || !function) return;
  AddInternalCall(callPath, function);
  const std::string_view path(callPath);
  const size_t list = path.find('(');
  if (list == std::string_view::npos || !path.ends_with(')')) return;
  // The runtime looks for the name with the extern's parameter list first, and then for the bare
  // name: every other form of the call must find the refusal there.
  const std::string name(path.substr(0, list));
  AddInternalCall(name.c_str(), reinterpret_cast<const void*>(&RefusedCall), CallFrame::Runtime);
  const std::string_view parameters = path.substr(list + 1, path.size() - list - 2);
  BoundInForm(name, parameters);
  CompareForeignExterns(name, parameters, function);
}

void RefuseMonoInternalCall(const char* callPath) {
  if (!callPath) return;
  AddInternalCall(callPath, reinterpret_cast<const void*>(&RefusedCall), CallFrame::Runtime);
  const std::string_view path(callPath);
  const std::string_view name = path.substr(0, path.find('('));
  // The runtime keeps the names of the domains before, and would find the host's function there.
  if (const std::optional<std::string> bound = RefusedByHost(name)) {
    const std::string form = std::string(name) + "(" + *bound + ")";
    AddInternalCall(form.c_str(), reinterpret_cast<const void*>(&RefusedCall), CallFrame::Runtime);
  }
}

ScriptPtr LoadAssemblyByName(const char* assemblyName) {
  return currentDomain ? ToScript(currentDomain->Load(assemblyName)) : nullptr;
}

ScriptPtr InvokeMonoStaticMethodNoArgs(const char* assemblyName, const char* nameSpace,
                                       const char* className, const char* methodName) {
  return InvokeMonoStaticMethod(assemblyName, nameSpace, className, methodName, nullptr, 0);
}

ScriptPtr InvokeMonoStaticMethod(const char* assemblyName, const char* nameSpace,
                                 const char* className, const char* methodName,
                                 const ScriptPtr* argumentArray, int32_t argumentCount) {
  if (!currentDomain) return nullptr;
  const std::span arguments(argumentArray, argumentArray && argumentCount > 0 ? argumentCount : 0);
  MonoClass* owner = currentDomain->FindClassIn(assemblyName, nameSpace, className);
  if (MonoMethod* method = FindOverload(owner, OrEmpty(methodName), Receiver::None, arguments)) {
    return ToScript(InvokeBoxed(method, nullptr, arguments));
  }
  const std::string prefix = OrEmpty(nameSpace).empty() ? "" : OrEmpty(nameSpace) + ".";
  Log(LogLevel::Error, "Can't find static method " + prefix + OrEmpty(className) + "." +
                           OrEmpty(methodName) + " for " + std::to_string(arguments.size()) +
                           " such arguments in " + OrEmpty(assemblyName));
  return nullptr;
}

ScriptPtr GetMethodThunk(const char* assemblyName, const char* nameSpace, const char* className,
                         const char* methodName, int32_t paramCount) {
  if (!currentDomain || !methodName) return nullptr;
  MonoClass* owner = currentDomain->FindClassIn(assemblyName, nameSpace, className);
  return owner ? ToScript(mono_class_get_method_from_name(owner, methodName, paramCount)) : nullptr;
}

}  // namespace kr::glue
