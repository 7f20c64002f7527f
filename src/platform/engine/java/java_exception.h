#pragma once

#include "base/exception.h"

namespace kr {

class JavaObject;

/// What a Java call threw. The message is the Java class name, a colon and the Java message.
class JavaException : public Extends<JavaException, Exception> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.JavaException", Module::Engine);

  JavaException(std::string_view message, Ref<JavaObject> throwable);

  const Ref<JavaObject>& throwable() const { return throwable_; }

  /// The Java frames, and then the host's.
  std::string stackTrace() const override;

 private:
  Ref<JavaObject> throwable_;
};

}  // namespace kr
