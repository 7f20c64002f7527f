#pragma once

#include "platform/engine/rendering/textures/render_texture.h"

namespace kr {

/// The pooled texture, without depth, that a pass draws into during one camera.
class PassTexture {
 public:
  /// Hands back the one that it had.
  const Ref<RenderTexture>& Take(const String& name, int width, int height,
                                 RenderTextureFormat format) {
    HandBack();
    texture_ = RenderTexture::GetTemporary(width, height, 0, format);
    texture_->setName(name);
    return texture_;
  }
  void HandBack() { RenderTexture::ReleaseTemporary(std::exchange(texture_, nullptr)); }

  const Ref<RenderTexture>& get() const { return texture_; }

 private:
  Ref<RenderTexture> texture_;
};

}  // namespace kr
