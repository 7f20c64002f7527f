/*
 * Hands out temporary render textures and takes them back for reuse by equal descriptor. While a
 * texture is out the pool refers to it only weakly, unless it is a named one. Hold and LetGo delay
 * reuse, and EndFrame returns named textures, ages idle ones and drops dead entries.
 */
#include "platform/engine/rendering/textures/render_texture_pool.h"

namespace kr {

Ref<RenderTexture> RenderTexturePool::Take(const RenderTextureDescriptor& descriptor) {
  for (Entry& entry : entries_) {
    if (entry.use != Use::Free || !entry.kept || entry.kept->descriptor() != descriptor) continue;
    entry.use = Use::Taken;
    entry.kept->setFilterMode(FilterMode::Bilinear);
    entry.kept->setWrapMode(TextureWrapMode::Clamp);
    return std::move(entry.kept);
  }
  Ref<RenderTexture> texture = New<RenderTexture>(descriptor);
  entries_.push_back({texture});
  return texture;
}

void RenderTexturePool::HandBack(const Ref<RenderTexture>& texture) {
  if (!texture) return;
  for (Entry& entry : entries_) {
    // Only a taken entry matches, so handing a texture back twice changes nothing.
    if (entry.texture.object() != texture.object() || entry.use != Use::Taken) continue;
    entry.kept = texture;
    entry.use = holds_ > 0 ? Use::Held : Use::Free;
    entry.idleFrames = 0;
  }
}

Ref<RenderTexture> RenderTexturePool::TakeNamed(int name,
                                                const RenderTextureDescriptor& descriptor) {
  // Comes first, so that an equal request can get the same texture again.
  HandBackNamed(name);
  return named_[name] = Take(descriptor);
}

void RenderTexturePool::HandBackNamed(int name) {
  if (const auto entry = named_.extract(name)) HandBack(entry.mapped());
}

void RenderTexturePool::LetGo() {
  if (--holds_ > 0) return;
  for (Entry& entry : entries_) {
    if (entry.use == Use::Held) entry.use = Use::Free;
  }
}

void RenderTexturePool::EndFrame() {
  while (!named_.empty()) HandBackNamed(named_.begin()->first);
  for (Entry& entry : entries_) {
    // Counted from 0 at hand-back, so the sixteenth EndFrame destroys it: 16 > 15.
    if (entry.kept && ++entry.idleFrames > kIdleFramesKept) {
      EngineObject::DestroyImmediate(entry.kept);
    }
  }
  std::erase_if(entries_, [](const Entry& entry) { return !IsAlive(entry.texture.object()); });
}

}  // namespace kr
