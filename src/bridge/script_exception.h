#pragma once

#include "base/exception.h"

namespace kr {

/// A copy of a script's exception. Its stack trace is the script's, not the host's.
class KR_MonoScriptException : public Extends<KR_MonoScriptException, Exception> {
 public:
  static constexpr TypeDecl kType = DeclareClass("KR_Mono.KR_MonoScriptException", Module::Bridge);

  KR_MonoScriptException(std::string_view message, std::string scriptStacktrace)
      : Extends(message), scriptStacktrace_(std::move(scriptStacktrace)) {}

  std::string stackTrace() const override { return scriptStacktrace_; }

 private:
  std::string scriptStacktrace_;
};

}  // namespace kr
