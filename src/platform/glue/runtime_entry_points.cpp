// Starting and stopping, loading assemblies, and calling static methods.

#include <mono/metadata/exception.h>
#include <mono/metadata/object.h>

#include "platform/glue/invoke.h"
#include "platform/glue/runtime.h"

namespace kr::glue {
namespace {

std::string OrEmpty(const char* text) {
  return text ? text : "";
}

/// Stands in for a call whose arguments or result the scripts lay out or pass otherwise than the
/// host. It reads and writes nothing: it takes no parameters, and the runtime's frame around it
/// throws the pending exception before the caller sees a result.
void RefusedCall() {
  mono_runtime_set_pending_exception(
      mono_get_exception_invalid_operation(
          "The host refuses this call: a value in it differs in size from the host's, or is "
          "passed in another way"),
      false);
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
  if (callPath && function) AddInternalCall(callPath, function);
}

void RefuseMonoInternalCall(const char* callPath) {
  if (callPath)
    AddInternalCall(callPath, reinterpret_cast<const void*>(&RefusedCall), CallFrame::Runtime);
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
