#pragma once

#include "platform/engine/java/java_runnable.h"
#include "platform/engine/java/jni/scope.h"

// The ways in which Java calls the host. Host code only ever runs on the main thread: a call from
// another one is queued, and returns zero at once.

namespace kr {
class JavaProxy;
}

namespace kr::jni {

void RegisterNativeMethods(JNIEnv& env, jclass callbackClass, jclass playerClass);

/// A new Java object that calls the host object, and keeps it alive until it is itself collected.
jobject ImplementInterface(const Scope& scope, const Ref<JavaProxy>& proxy);
jobject ImplementRunnable(const Scope& scope, const JavaRunnable& runnable);

/// The host object that a Java object made here calls, or null for any other Java object.
Handle CallbackBehind(const Scope& scope, jobject object);

}  // namespace kr::jni
