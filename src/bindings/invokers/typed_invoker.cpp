/*
 * Passes the work of the typed invoker's templates on to the script runtime, the domain and the
 * main thread. Each function makes one call, so code that includes the header does not pull in the
 * bridge.
 */
#include "bindings/invokers/typed_invoker.h"

#include "bridge/delegate_adapter.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_env.h"
#include "bridge/mono_helper.h"
#include "platform/engine/services/main_thread.h"

namespace kr::invokers {

ScriptPtr ScriptDelegateOf(Object* adapter) {
  // The cast is unchecked, so `adapter` must be a KR_MonoDelegateNativeAdapter.
  return static_cast<KR_MonoDelegateNativeAdapter*>(adapter)->target();
}

ScriptPtr Invoke(ScriptPtr scriptDelegate, void** arguments) {
  return KR_MonoDLL::InvokeMonoDelegate(scriptDelegate, arguments);
}

void Unbox(ScriptPtr boxed, void* value, size_t size) {
  KR_MonoHelper::CopyOutOfBox(boxed, value, size);
}

std::shared_lock<std::shared_mutex> HoldDomain() {
  return KR_MonoEnv::HoldDomain();
}

void PostToScriptThread(std::function<void()> call) {
  MainThread::Post(std::move(call));
}

// TypedInvoker::Call catches this throw, so its caller gets the zero result, not an exception.
void RefuseHostObjectsOffThread() {
  throw InvalidOperationException(
      "A script callback with a result that takes or gives host objects can only be called on the "
      "main thread.");
}

}  // namespace kr::invokers
