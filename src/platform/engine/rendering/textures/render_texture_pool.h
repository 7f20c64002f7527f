#pragma once

#include "platform/engine/rendering/textures/render_texture.h"

namespace kr {

/// The temporary render textures. One that was handed back is destroyed after some frames without
/// use; whatever still refers to it then samples a plain texture instead.
class RenderTexturePool {
 public:
  Ref<RenderTexture> Take(const RenderTextureDescriptor& descriptor);
  void HandBack(const Ref<RenderTexture>& texture);

  /// While held, nothing that is handed back is given out again. Holds nest.
  void Hold() { ++holds_; }
  void LetGo();

  void EndFrame();
  int size() const { return static_cast<int>(entries_.size()); }

 private:
  static constexpr int kIdleFramesKept = 15;

  enum class Use { Taken, Held, Free };

  struct Entry {
    WeakRef<RenderTexture> texture;
    Ref<RenderTexture> kept;  ///< Null while taken, so that a forgotten texture is not a leak.
    Use use = Use::Taken;
    int idleFrames = 0;
  };

  std::vector<Entry> entries_;
  int holds_ = 0;
};

}  // namespace kr
