/*
 * Converts between gradients, PNG files, render textures and plain textures, and hands pooled
 * textures back. The functions hold no state of their own: where a texture is passed as a
 * reference that can change, the caller's own reference is replaced or cleared. Textures filled
 * here are finished with Apply before the function returns.
 */
#include "rendering/util/texture_utilities.h"

#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/services/files.h"

namespace kr {

Ref<Texture2D> TextureUtilities::GradientToTexture2D(const Gradient& gradient,
                                                     Ref<Texture2D>& texture, Vector2Int size,
                                                     PixelFormat format) {
  // A fitting texture is overwritten in place, so others that hold it see the new gradient too.
  const bool fits = texture && texture->width() == size.x && texture->height() == size.y &&
                    texture->format() == format;
  if (!fits) texture = New<Texture2D>(size.x, size.y, format);

  for (int x = 0; x < size.x; ++x) {
    // The cast keeps this from being a division of integers. A width of 4 samples 0, 0.25, 0.5 and
    // 0.75.
    const Color color = gradient.Evaluate(static_cast<float>(x) / size.x);
    for (int y = 0; y < size.y; ++y) texture->SetPixel(x, y, color);
  }
  texture->Apply();
  return texture;
}

void TextureUtilities::SaveTexture(const std::string& path, const Texture2D& texture) {
  if (path.empty()) return;
  const std::vector<uint8_t> png = texture.EncodePng();
  Files::Write(path, std::string(png.begin(), png.end()));
}

void TextureUtilities::LoadTexture(const std::string& path, Ref<Texture2D>& texture) {
  if (path.empty()) return;
  const std::string file = Files::Read(path);
  texture = New<Texture2D>();
  texture->LoadImage(std::vector<uint8_t>(file.begin(), file.end()));
  texture->Apply();
}

Ref<Texture2D> TextureUtilities::RenderTextureToTexture2D(const Ref<RenderTexture>& source,
                                                          PixelFormat format) {
  const auto texture = New<Texture2D>(source->width(), source->height(), format);
  texture->image().Paste(source->Read(), 0, 0);
  texture->Apply();
  texture->setWrapMode(TextureWrapMode::Clamp);
  return texture;
}

RenderTextureFormat TextureUtilities::GetSupportsRenderTextureFormat() {
  // Tried in order of preference; RGBA8 is left if neither is supported.
  for (const auto format : {RenderTextureFormat::RHalf, RenderTextureFormat::R8}) {
    if (RenderTexture::SupportsFormat(format)) return format;
  }
  return RenderTextureFormat::RGBA8;
}

void TextureUtilities::ReleasePublished(Ref<RenderTexture>& texture, std::string_view globalName) {
  // Another component may have published its own texture under this name since then, and that one
  // has to stay.
  if (texture && Shader::globals().GetTexture(globalName) == texture) {
    Shader::globals().SetTexture(globalName, nullptr);
  }
  RenderTexture::ReleaseTemporary(std::exchange(texture, nullptr));
}

}  // namespace kr
