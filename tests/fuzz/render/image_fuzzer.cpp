// A downloaded picture may be any bytes at all. A texture either takes it or keeps what it had;
// the bundle's texture reader either gives a texture or refuses the file. What comes out must
// draw, and, where it is small, write as PNG and read back the same.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/engine/rendering/commands/drawing.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "render_fuzzing.h"

namespace kr {
namespace {

/// Larger pictures only take longer to write and to draw.
constexpr int kMostTexelsWritten = 128 * 128;
constexpr int kMostTexelsDrawn = 1024 * 1024;

void Use(Texture2D& texture) {
  if (texture.width() * texture.height() <= kMostTexelsDrawn) {
    Drawing::DrawTexture({0, 0, 8, 8}, Ref<Texture>(&texture));
  }
  if (!texture.isReadable() || texture.width() * texture.height() > kMostTexelsWritten) return;
  const std::vector<uint8_t> png = texture.EncodePng();
  const auto again = New<Texture2D>(1, 1);
  if (!again->LoadImage(png) || again->GetPixels32() != texture.GetPixels32()) std::abort();
  EngineObject::DestroyImmediate(again);
}

void LoadIntoTexture(std::span<const uint8_t> bytes) {
  const auto texture = New<Texture2D>(2, 2);
  if (texture->LoadImage(bytes)) {
    Use(*texture);
  } else if (texture->width() != 2 || texture->height() != 2) {
    std::abort();  // A refused picture must leave the texture as it was.
  }
  EngineObject::DestroyImmediate(texture);
}

void LoadFromBundle(std::span<const uint8_t> bytes) {
  fuzzing::ShippedBundle bundle({{"picture.tex", {bytes.begin(), bytes.end()}}});
  if (const auto texture = Cast<Texture2D>(bundle.Load("picture.tex", TypeOf<Texture2D>()))) {
    Use(*texture);
  }
}

}  // namespace
}  // namespace kr

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kr::fuzzing::StartEngine();
  const std::span<const uint8_t> bytes(data, size);
  kr::LoadIntoTexture(bytes);
  kr::LoadFromBundle(bytes);
  return 0;
}
