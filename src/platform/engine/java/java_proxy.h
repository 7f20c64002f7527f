#pragma once

#include "base/array.h"

namespace kr {

class JavaClass;
class JavaObject;

/// A host object that Java receives as an implementation of an interface. It is always called on
/// the main thread: a call from another thread is queued, and its caller gets zero.
class JavaProxy : public Extends<JavaProxy> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.JavaProxy", Module::Engine);

  explicit JavaProxy(const String& interfaceName);
  explicit JavaProxy(Ref<JavaClass> javaInterface);

  const Ref<JavaClass>& javaInterface() const { return javaInterface_; }

  // Java's equals, hashCode and toString of the object that it received. Java asks these on the
  // main thread only; elsewhere it answers by identity.
  /// Whether `other` is a Java object that stands for this proxy.
  virtual bool JavaEquals(const Ref<JavaObject>& other) const;
  virtual int JavaHashCode() const;
  virtual String JavaToString() const;

  /// Serves one call; numbers come and go in Java's boxes. Unless overridden it calls the method of
  /// that name which the derived class lists in its `Reflect`, and throws if there is none.
  virtual Ref<JavaObject> Invoke(const String& methodName, const Array<Ref<JavaObject>>& arguments);

 private:
  Ref<JavaClass> javaInterface_;
};

}  // namespace kr
