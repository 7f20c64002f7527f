#pragma once

#include "platform/engine/net/web_request.h"

namespace kr {

/// What came of a `WWWRequest`.
class WWWResponse final : public Extends<WWWResponse> {
 public:
  static constexpr TypeDecl kType = DeclareClass("WWWResponse", Module::Framework);

  void Dispose() {
    if (www) std::exchange(www, nullptr)->Dispose();
  }

  String url;
  /// The finished request: only after a success, and only during the callback.
  Ref<WebRequest> www;
  String error;
  bool IsSuccess = false;
};

}  // namespace kr
