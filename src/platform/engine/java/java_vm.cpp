/*
 * Attaches the calling thread through the shared JNI runtime, and tells whether it has an
 * environment.
 */
#include "platform/engine/java/java_vm.h"

#include "platform/engine/java/jni/runtime.h"

namespace kr {

void JavaVm::AttachCurrentThread() {
  jni::Runtime::Get().Attach();
}

bool JavaVm::isCurrentThreadAttached() {
  return jni::Runtime::AttachedEnvironment() != nullptr;
}

}  // namespace kr
