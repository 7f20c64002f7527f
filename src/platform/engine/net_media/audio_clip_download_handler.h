#pragma once

#include "platform/engine/net/buffer_download_handler.h"

namespace kr {

class AudioClip;
class WebRequest;

/// Makes a clip of a WAV body with 16-bit samples. The engine has no decoder for anything else.
class AudioClipDownloadHandler final
    : public Extends<AudioClipDownloadHandler, BufferDownloadHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Networking.AudioClipDownloadHandler", Module::Engine);

  /// Made at the first call after the request is done. Null before, and for another body, which
  /// is logged. The clip outlives the handler.
  Ref<AudioClip> audioClip();
  /// The clip of a request whose handler is of this kind; throws for another.
  static Ref<AudioClip> GetContent(const Ref<WebRequest>& request);

 private:
  Ref<AudioClip> clip_;
};

}  // namespace kr
