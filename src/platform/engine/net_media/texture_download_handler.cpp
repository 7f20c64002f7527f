/*
 * Decodes a finished download into a texture on first demand and keeps it for later calls, whether
 * asked directly or through a request.
 */
#include "platform/engine/net_media/texture_download_handler.h"

#include "platform/engine/net/web_request.h"
#include "platform/engine/rendering/textures/texture_2d.h"

namespace kr {

Ref<Texture2D> TextureDownloadHandler::texture() {
  if (texture_.object() || !isDone()) return texture_;

  const Ref<Texture2D> decoded = New<Texture2D>();
  if (decoded->LoadImage(data().span())) {
    texture_ = decoded;
  } else {
    // `texture_` stays unset, so a later call decodes the body again.
    EngineObject::DestroyImmediate(decoded);
  }
  return texture_;
}

Ref<Texture2D> TextureDownloadHandler::GetContent(const Ref<WebRequest>& request) {
  const auto handler = Cast<TextureDownloadHandler>(request->downloadHandler());
  if (!handler) throw InvalidOperationException("The request's handler makes no texture.");
  return handler->texture();
}

}  // namespace kr
