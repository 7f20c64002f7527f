#pragma once

#include "platform/engine/net/web_request.h"
#include "platform/engine/net_media/texture_download_handler.h"

namespace kr {

/// Makes requests for pictures.
struct TextureRequests {
  static constexpr TypeDecl kType =
      DeclareStaticClass("Engine.Networking.TextureRequests", Module::Engine);

  /// Ready to send, with a `TextureDownloadHandler`.
  static Ref<WebRequest> Get(const String& url) {
    return New<WebRequest>(url, "GET", New<TextureDownloadHandler>());
  }
};

}  // namespace kr
