#pragma once

#include "framework/components/android/android_util.h"

namespace kr {

/// Where the host and the scripts hand in errors that the platform should hear of. Any thread.
class ExceptionHandler : public Extends<ExceptionHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Korvalith.ExceptionHandler", Module::Framework);

  static void Handler(const String& message, const String& stack) {
    AndroidUtil::ReportException(message, stack);
  }
};

}  // namespace kr
