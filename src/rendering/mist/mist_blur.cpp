/*
 * Runs a material over the mask repeatedly, reading one pooled texture while writing the other.
 */
#include "rendering/mist/mist_blur.h"

#include <fmt/core.h>
#include <algorithm>

#include "platform/engine/rendering/commands/painter.h"
#include "rendering/util/texture_utilities.h"

namespace kr {

Ref<Texture> MistBlur::Run(const Ref<Texture>& mask, const Ref<Material>& material, float size,
                           int iterations) {
  const Vector4 distances = material->GetVector(kPixDistMulAddName);
  // Replaces x and y and keeps the material's own z and w.
  material->SetVector(kPixDistMulAddName, {size, size, distances.z, distances.w});

  const PainterScope painter;
  Ref<Texture> source = mask;
  for (int i = 0; i < std::min(iterations, kMostIterations); ++i) {
    // Alternating keeps source and destination apart: three rounds go mask to 0, 0 to 1, 1 to 0,
    // and texture 0 is returned. With no rounds the mask itself comes back.
    const Ref<RenderTexture>& destination = TextureAt(i % 2, *mask);
    material->SetTexture(kMainTexName, source);
    painter->Blit(source, destination, material);
    source = destination;
  }
  return source;
}

void MistBlur::ReleaseTextures(std::string_view globalName) {
  for (Ref<RenderTexture>& texture : swapChain_) {
    TextureUtilities::ReleasePublished(texture, globalName);
  }
}

const Ref<RenderTexture>& MistBlur::TextureAt(int index, const Texture& mask) {
  Ref<RenderTexture>& texture = swapChain_[index];
  // A texture keeps the size of the mask it was made for, so a mask of another size needs
  // ReleaseTextures first.
  if (!texture) {
    texture = RenderTexture::GetTemporary(mask.width(), mask.height());
    texture->setName(fmt::format("MistMaskBluredSwapChain [{}]", index));
  }
  return texture;
}

}  // namespace kr
