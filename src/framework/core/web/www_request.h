#pragma once

#include "base/delegate.h"
#include "framework/core/web/www_response.h"

namespace kr {

class Routine;

/// The scripts' simple GET: one callback, and a time-out that counts only time without progress.
class WWWRequest final : public Extends<WWWRequest> {
 public:
  static constexpr TypeDecl kType = DeclareClass("WWWRequest", Module::Framework);
  using Callback = Action<Ref<WWWResponse>>;

  /// The callback may be null. It must read the body before it returns.
  static void Get(const String& path, const Callback& requestCallBack);

  String url;
  float progress = 0;
  float timeout = 5;
  /// Seconds since `progress` last changed.
  float time = 0;
  Callback OnComplete;

 private:
  static Routine Run(Ref<WWWRequest> self);
  bool HasTimedOut(float currentProgress);
  void Report(const Ref<WebRequest>& request);
};

}  // namespace kr
