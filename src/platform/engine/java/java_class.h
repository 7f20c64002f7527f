#pragma once

#include "platform/engine/java/java_object.h"

namespace kr {

/// A Java class. Its static calls and fields are those of the class that it stands for.
class JavaClass : public Extends<JavaClass, JavaObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.JavaClass", Module::Engine);

  /// "java.util.Map$Entry". Throws a `JavaException` if there is no such class.
  explicit JavaClass(const String& className);
  explicit JavaClass(_jobject* reference) : Extends(reference) {}

 protected:
  _jclass* StaticOwner() const override;
};

}  // namespace kr
