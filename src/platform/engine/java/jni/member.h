#pragma once

#include "base/type.h"
#include "platform/engine/java/jni/scope.h"

namespace kr::jni {

/// A Java method, constructor or field. The native interface believes whatever it is told, so each
/// use is checked here against the member's declaration. Members last as long as the process.
///
/// A `target` is the object, or the class for a static member.
class Member {
 public:
  /// From an object of the Java reflection library.
  static const Member& Of(const Scope& scope, jobject reflected);
  static const Member& FindField(const Scope& scope, jclass owner, const String& name,
                                 bool isStatic);
  /// Throws if no member has that id.
  static const Member& WithId(intptr_t id);

  Member(const Scope& scope, jobject reflected, int id);

  int id() const { return id_; }
  jobject reflected() const { return reflected_; }
  /// The kind of each parameter.
  const std::string& parameterKinds() const { return parameterKinds_; }

  /// A `result` type of void drops whatever the method returns.
  Ref<Object> Call(const Scope& scope, jobject target, bool isStatic, std::span<jvalue> arguments,
                   const Type& result) const;
  jobject Construct(const Scope& scope, std::span<jvalue> arguments) const;
  Ref<Object> Read(const Scope& scope, jobject target, bool isStatic, const Type& type) const;
  void Write(const Scope& scope, jobject target, bool isStatic, const Object* value) const;

 private:
  enum class Role { Method, Constructor, Field };

  void CheckUse(const Scope& scope, Role role, jobject target, bool isStatic) const;
  void CheckKind(const Scope& scope, char kind) const;
  void FitArguments(const Scope& scope, std::span<jvalue> arguments) const;
  [[noreturn]] void Refuse(const Scope& scope, std::string_view reason) const;

  int id_;
  jobject reflected_;
  Role role_;
  bool isStatic_;
  jmethodID method_ = nullptr;
  jfieldID field_ = nullptr;
  jclass owner_;
  jclass valueClass_;  // Of the field, or of the result.
  char valueKind_;
  std::vector<jclass> parameterClasses_;
  std::string parameterKinds_;
};

}  // namespace kr::jni
