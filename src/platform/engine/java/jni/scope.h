#pragma once

#include "base/string.h"
#include "platform/engine/java/jni/runtime.h"

namespace kr::jni {

/// One visit to the Java side. It attaches the thread, and frees the local references made during
/// the visit when it ends.
class Scope {
 public:
  Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope();

  JNIEnv* operator->() const { return &env_; }
  JNIEnv& env() const { return env_; }
  const Runtime& runtime() const { return runtime_; }

  /// Ends the visit early and hands one reference on to the enclosing one.
  jobject Leave(jobject result);

  /// Throws a pending Java exception as a `JavaException`.
  void Check() const;
  template <class T>
  T Check(T result) const {
    Check();
    return result;
  }

  /// Takes "java.util.Map$Entry" as well as "java/util/Map$Entry".
  jclass FindClass(std::string name) const;

  /// Throws unless `object` is an instance of `type`, which null is not.
  void Require(jobject object, jclass type) const;

  jstring NewString(const String& text) const;
  String ReadString(jobject text) const;
  /// What the object's `toString` says.
  String Describe(jobject object) const;

 private:
  const Runtime& runtime_;
  JNIEnv& env_;
  bool hasLeft_ = false;
};

}  // namespace kr::jni
