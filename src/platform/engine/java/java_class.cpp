#include "platform/engine/java/java_class.h"

#include "platform/engine/java/jni/scope.h"

namespace kr {

JavaClass::JavaClass(const String& className) {
  const jni::Scope scope;
  Hold(scope.FindClass(className.value()));
}

jclass JavaClass::StaticOwner() const {
  return static_cast<jclass>(jni::Runtime::Get().Attach().NewLocalRef(reference()));
}

}  // namespace kr
