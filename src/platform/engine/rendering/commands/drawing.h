#pragma once

#include "platform/engine/rendering/commands/command_buffer.h"
#include "platform/engine/rendering/commands/render_target_id.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/compute/readback_request.h"

namespace kr {

class Texture2D;

/// How a texture is laid over a rectangle of the target. Its borders, in texels, keep their size
/// while the middle stretches.
struct TextureDrawing {
  Rect source = {0, 0, 1, 1};  ///< The part of the texture, in texture coordinates.
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  Color color = Color::white();  ///< Multiplies the texels.
  Ref<Material> material;        ///< Null for a blended one that reads "_MainTex".
  int pass = -1;
};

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

  /// Into the current target, under the current matrices.
  static void DrawMeshNow(const Ref<Mesh>& mesh, const Matrix4x4& matrix,
                          const Ref<Material>& material, int pass, int subMesh = 0);
  /// Vertices that the pass's vertex stage makes from their and their instance's numbers, into
  /// the current target. Throws for more than `CommandBuffer::kMostProceduralVertices` in all.
  static void DrawProceduralNow(const DrawItem& item, int pass, MeshTopology topology,
                                int vertexCount, int instanceCount = 1);
  /// The same, with the counts read from `args`: vertices per instance, instances, first vertex
  /// and first instance, four 32-bit numbers from the byte `argsOffset`. The first instance must
  /// be 0. They are read back and checked here, so this waits for the device.
  static void DrawProceduralIndirectNow(const DrawItem& item, int pass, MeshTopology topology,
                                        const Ref<GraphicsBuffer>& args, int argsOffset = 0);
  /// `rect` is in pixels of the current target, from its bottom left.
  static void DrawTexture(Rect rect, const Ref<Texture>& texture,
                          const TextureDrawing& drawing = {});

  /// The destination stays the target. A pass of -1 means each pass of the material.
  static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                   const Ref<Material>& material = nullptr, int pass = -1);
  static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                   const BlitRegion& region, const Ref<Material>& material = nullptr,
                   int pass = -1);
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
  static void ClearRenderTarget(TargetClearFlags flags, Color color, float depth, uint32_t stencil);
  static void ExecuteCommandBuffer(const Ref<CommandBuffer>& buffer);
  /// All of `source` into the start of `destination`, which must be as large.
  static void CopyBuffer(const Ref<GraphicsBuffer>& source, const Ref<GraphicsBuffer>& destination);

  /// Copies texels between textures of any sizes and formats, scaling and converting them. False
  /// where that cannot be done: into a texture kept in memory, the sizes must agree.
  static bool ConvertTexture(const Ref<Texture>& source, int sourceElement,
                             const Ref<Texture>& destination, int destinationElement);

  /// What is being drawn into; the colour buffer of the screen has no texture.
  static RenderBuffer activeColorBuffer();
  static RenderBuffer activeDepthBuffer();

  static GraphicsFence CreateGraphicsFence() { return GraphicsFence::Insert(); }
  static void WaitOnGraphicsFence(GraphicsFence fence);

  /// Calls a native plug-in with the graphics context current. Null is ignored.
  static void IssuePluginEvent(void (*callback)(int), int eventId);

  /// What the screen shows now, without alpha.
  static Ref<Texture2D> CaptureScreen();
  /// The same as a PNG file; its folders are made.
  static void SaveScreenshot(const std::string& path);
};

}  // namespace kr
