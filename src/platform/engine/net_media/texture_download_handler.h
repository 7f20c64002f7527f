#pragma once

#include "platform/engine/net/buffer_download_handler.h"

namespace kr {

class Texture2D;

/// Makes a texture of a PNG or JPEG body.
class TextureDownloadHandler final : public Extends<TextureDownloadHandler, BufferDownloadHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Networking.TextureDownloadHandler", Module::Engine);

  /// Decoded at the first call after the request is done. Null before, and for another body.
  /// The texture outlives the handler.
  Ref<Texture2D> texture();

 private:
  Ref<Texture2D> texture_;
};

}  // namespace kr
