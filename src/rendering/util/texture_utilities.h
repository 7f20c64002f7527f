#pragma once

#include "platform/engine/math/gradient.h"
#include "platform/engine/rendering/textures/render_texture.h"
#include "platform/engine/rendering/textures/texture_2d.h"

namespace kr {

/// Makes, saves and reads back textures.
struct TextureUtilities {
  /// Fills column x with the gradient at x / width. A texture that is missing, or of another size
  /// or format, is replaced.
  static Ref<Texture2D> GradientToTexture2D(const Gradient& gradient, Ref<Texture2D>& texture,
                                            Vector2Int size, PixelFormat format);

  /// As PNG. Both do nothing for an empty path.
  static void SaveTexture(const std::string& path, const Texture2D& texture);
  static void LoadTexture(const std::string& path, Ref<Texture2D>& texture);

  static Ref<Texture2D> RenderTextureToTexture2D(const Ref<RenderTexture>& source,
                                                 PixelFormat format);

  /// The most precise single-channel formats. Every device samples half floats.
  static PixelFormat GetSupportsTextureFormat() { return PixelFormat::RHalf; }
  static RenderTextureFormat GetSupportsRenderTextureFormat();

  /// Hands a pooled texture back and forgets it. If shaders still see it as that global, they see
  /// white from now on, instead of whatever its next user draws.
  static void ReleasePublished(Ref<RenderTexture>& texture, std::string_view globalName);
};

}  // namespace kr
