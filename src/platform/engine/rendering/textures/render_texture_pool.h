#pragma once

#include <map>

#include "platform/engine/rendering/textures/render_texture.h"

namespace kr {

/// The temporary render textures. One that was handed back is destroyed after some frames without
/// use; whatever still refers to it then samples a plain texture instead.
class RenderTexturePool {
 public:
  Ref<RenderTexture> Take(const RenderTextureDescriptor& descriptor);
  void HandBack(const Ref<RenderTexture>& texture);

  /// A texture that the pool keeps under a name, until the end of the frame at the latest.
  Ref<RenderTexture> TakeNamed(int name, const RenderTextureDescriptor& descriptor);
  void HandBackNamed(int name);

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
  std::map<int, Ref<RenderTexture>> named_;
  int holds_ = 0;
};

}  // namespace kr
