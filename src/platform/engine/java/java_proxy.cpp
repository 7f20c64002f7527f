/*
 * Serves Java's calls on a host object. `Invoke` looks up a listed method by its name and the
 * values passed, while equals, hashCode and toString are answered by methods of their own. The
 * interface is fixed on construction, and a null one is refused there.
 */
#include "platform/engine/java/java_proxy.h"

#include "base/exception.h"
#include "base/members.h"
#include "platform/engine/java/java_class.h"
#include "platform/engine/java/jni/callbacks.h"

namespace kr {

JavaProxy::JavaProxy(const String& interfaceName) : JavaProxy(New<JavaClass>(interfaceName)) {}

JavaProxy::JavaProxy(Ref<JavaClass> javaInterface) : javaInterface_(std::move(javaInterface)) {
  if (!javaInterface_) ThrowArgumentNull("javaInterface");
}

bool JavaProxy::JavaEquals(const Ref<JavaObject>& other) const {
  if (!other) return false;
  const jni::Scope scope;
  // Each conversion of a proxy makes another Java object, so equality is decided by the host
  // object behind it.
  return jni::CallbackBehind(scope, other->reference()).object() == this;
}

int JavaProxy::JavaHashCode() const {
  return GetHashCode();
}

String JavaProxy::JavaToString() const {
  return GetType().fullName() + " for " + javaInterface_->ToString().text();
}

Ref<JavaObject> JavaProxy::Invoke(const String& methodName,
                                  const Array<Ref<JavaObject>>& arguments) {
  std::vector<Ref<Object>> values = JavaArguments(arguments).ToVector();
  const MethodInfo* method = GetType().members().FindMethodFor(methodName, values);
  if (!method) {
    throw MissingMethodException(GetType().fullName() + " has no method " + methodName.text() +
                                 " for Java to call.");
  }
  // `values` took part in the lookup above, so the same vector is passed on here.
  return Unbox<Ref<JavaObject>>(method->Invoke(this, values));
}

}  // namespace kr
