#pragma once

#include <array>

#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/textures/render_texture.h"

namespace kr {

/// Softens the mist's mask by drawing it to and fro between two pooled textures.
class MistBlur {
 public:
  static constexpr const char* kPixDistMulAddName = "_PixDistMulAdd";
  static constexpr const char* kMainTexName = "_MainTex";
  /// More would stall the frame and look no different.
  static constexpr int kMostIterations = 64;

  /// Returns the texture that holds the result.
  Ref<Texture> Run(const Ref<Texture>& mask, const Ref<Material>& material, float size,
                   int iterations);
  /// `globalName` is where the result may have been published.
  void ReleaseTextures(std::string_view globalName);

 private:
  const Ref<RenderTexture>& TextureAt(int index, const Texture& mask);

  std::array<Ref<RenderTexture>, 2> swapChain_;
};

}  // namespace kr
