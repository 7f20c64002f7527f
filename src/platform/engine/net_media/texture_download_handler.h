#pragma once

#include "platform/engine/net/buffer_download_handler.h"

namespace kr {

class Texture2D;
class WebRequest;

/// Makes a texture of a PNG or JPEG body.
class TextureDownloadHandler final : public Extends<TextureDownloadHandler, BufferDownloadHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Networking.TextureDownloadHandler", Module::Engine);

  /// Decoded at the first call after the request is done. Null before, and for another body.
  /// The texture outlives the handler.
  Ref<Texture2D> texture();
  /// The texture of a request whose handler is of this kind; throws for another.
  static Ref<Texture2D> GetContent(const Ref<WebRequest>& request);

 private:
  Ref<Texture2D> texture_;
};

}  // namespace kr
