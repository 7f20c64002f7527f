#pragma once

#include "platform/engine/rendering/commands/render_target_id.h"
#include "platform/engine/rendering/components/renderer.h"

namespace kr {

class CommandBuffer;
class Texture2D;

/// The optional part of a draw without a scene object.
struct DrawOptions {
  int layer = 0;
  Ref<Camera> camera;  ///< Null for every camera.
  int subMesh = 0;
  Ref<MaterialPropertyBlock> block;
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
};

/// Drawing that needs no scene object.
struct Drawing {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.Drawing", Module::Engine);

  /// These two draw in this frame only, culled and sorted like a renderer.
  static void DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix,
                       const Ref<Material>& material, const DrawOptions& options = {});
  static void DrawMeshInstanced(const Ref<Mesh>& mesh, std::span<const Matrix4x4> matrices,
                                const Ref<Material>& material, const DrawOptions& options = {});

  // The rest happens at once. A null render texture is the screen.

  /// The destination stays the target. A pass of -1 means each pass of the material.
  static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                   const Ref<Material>& material = nullptr, int pass = -1);
  /// A blit whose material also gets "_TapCount", and the offsets in texture coordinates as the
  /// vectors "_TapOffsets". They are given in the source's texels.
  static void BlitMultiTap(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                           const Ref<Material>& material, const std::vector<Vector2>& offsets,
                           int pass = -1);
  static void SetRenderTarget(const RenderTargetSetup& setup) { setup.Bind(); }
  static void SetRenderTarget(const RenderTargetBinding& binding) { binding.Bind(); }
  /// Throws unless the texture has that level.
  static void SetRenderTarget(const Ref<RenderTexture>& color, int mipLevel = 0);
  /// Inside the viewport of the current target.
  static void ClearRenderTarget(bool clearDepth, bool clearColor, Color color, float depth = 1);
  static void ExecuteCommandBuffer(const Ref<CommandBuffer>& buffer);

  /// Calls a native plug-in with the graphics context current. Null is ignored.
  static void IssuePluginEvent(void (*callback)(int), int eventId);

  /// What the screen shows now, without alpha.
  static Ref<Texture2D> CaptureScreen();
  /// The same as a PNG file; its folders are made.
  static void SaveScreenshot(const std::string& path);
};

}  // namespace kr
