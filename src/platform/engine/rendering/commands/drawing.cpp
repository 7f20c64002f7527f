#include "platform/engine/rendering/commands/drawing.h"

#include "base/service.h"
#include "platform/engine/rendering/commands/command_buffer.h"
#include "platform/engine/rendering/commands/culling.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/device/device.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/services/files.h"

namespace kr {

void Drawing::DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix,
                       const Ref<Material>& material, const DrawOptions& options) {
  DrawMeshInstanced(mesh, {&matrix, 1}, material, options);
}

void Drawing::DrawMeshInstanced(const Ref<Mesh>& mesh, std::span<const Matrix4x4> matrices,
                                const Ref<Material>& material, const DrawOptions& options) {
  if (!mesh) ThrowArgumentNull("mesh");
  if (!material) ThrowArgumentNull("material");
  if (options.shadowCastingMode == ShadowCastingMode::ShadowsOnly) return;

  DrawItem item = {.mesh = mesh,
                   .subMesh = options.subMesh,
                   .material = material,
                   .block = MaterialPropertyBlock::CopyOf(options.block),
                   .layer = options.layer};
  for (const Matrix4x4& matrix : matrices) {
    item.matrix = matrix;
    Service<Culling>().Queue(item, options.camera);
  }
}

void Drawing::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                   const Ref<Material>& material, int pass) {
  Service<Painter>().Blit(source, destination, material, pass);
}

void Drawing::BlitMultiTap(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                           const Ref<Material>& material, const std::vector<Vector2>& offsets,
                           int pass) {
  const Vector2 texel = source->texelSize();
  std::vector<Vector4> taps;
  for (Vector2 offset : offsets) taps.push_back({offset.x * texel.x, offset.y * texel.y});
  material->SetVectorArray("_TapOffsets", taps);
  material->SetInt("_TapCount", static_cast<int>(taps.size()));
  Blit(source, destination, material, pass);
}

void Drawing::SetRenderTarget(const Ref<RenderTexture>& color, int mipLevel) {
  RenderTargetBinding{RenderTargetId::Of(RenderTexture::OrScreen(color)), {}}.BindLevel(mipLevel);
}

void Drawing::ClearRenderTarget(bool clearDepth, bool clearColor, Color color, float depth) {
  Service<Painter>().Clear(clearDepth, clearColor, color, depth);
}

void Drawing::ExecuteCommandBuffer(const Ref<CommandBuffer>& buffer) {
  buffer->Execute();
}

void Drawing::IssuePluginEvent(void (*callback)(int), int eventId) {
  if (!callback) return;
  Device::Get().Flush();
  callback(eventId);
}

Ref<Texture2D> Drawing::CaptureScreen() {
  PixelImage image = RenderTexture::OrScreen(nullptr)->Read();
  const std::span<std::byte> bytes = image.bytes();
  for (size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = std::byte{255};

  Ref<Texture2D> capture = New<Texture2D>(std::move(image));
  capture->setWrapMode(TextureWrapMode::Clamp);
  return capture;
}

void Drawing::SaveScreenshot(const std::string& path) {
  const std::vector<uint8_t> png = CaptureScreen()->EncodePng();
  Files::CreateDirectoryFor(path);
  Files::Write(path, {reinterpret_cast<const char*>(png.data()), png.size()});
}

}  // namespace kr
