#pragma once

#include "platform/engine/net/web_request.h"
#include "platform/engine/scene/async_operation.h"

namespace kr {

/// A request on its way. It completes at the beginning of a later frame, also after an abort.
class WebRequestOperation final : public Extends<WebRequestOperation, AsyncOperation> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Networking.WebRequestOperation", Module::Engine);

  explicit WebRequestOperation(Ref<WebRequest> request) : request_(std::move(request)) {}

  const Ref<WebRequest>& webRequest() const { return request_; }
  float progress() const override { return request_->downloadProgress(); }

 private:
  Ref<WebRequest> request_;
};

}  // namespace kr
