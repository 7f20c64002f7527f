#pragma once

#include "platform/engine/java/java_object.h"
#include "platform/engine/java/jni/member.h"

namespace kr::jni {

/// The arguments of a call by name, converted. Their types select the overload.
class ArgumentList {
 public:
  ArgumentList(const Scope& scope, const JavaArguments& arguments);

  const Member& FindMethod(jclass owner, const String& name, bool isStatic) const;
  const Member& FindConstructor(jclass owner) const;
  /// "(ILjava/lang/String;)".
  String Signature() const;

  std::span<jvalue> values() { return values_; }
  const std::string& kinds() const { return kinds_; }

 private:
  jobjectArray References() const;

  const Scope& scope_;
  std::string kinds_;
  std::vector<jvalue> values_;
};

}  // namespace kr::jni
