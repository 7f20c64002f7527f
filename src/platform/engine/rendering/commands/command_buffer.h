#pragma once

#include <functional>
#include <optional>
#include <span>

#include "base/delegate.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/rendering/commands/render_target_id.h"
#include "platform/engine/rendering/materials/material_property_block.h"

namespace kr {

class ComputeShader;
class GraphicsBuffer;
class Material;
class Mesh;
class Renderer;
struct GraphicsFence;
struct ReadbackRequest;

/// Which parts of a target a clear sets.
enum class TargetClearFlags { None = 0, Color = 1, Depth = 2, Stencil = 4, All = 7 };
constexpr TypeDecl DeclareType(TargetClearFlags) {
  return DeclareEnum("Engine.Rendering.TargetClearFlags", Module::Engine, 7);
}

/// What part of a source a blit reads, and which slices it reads and writes. Only the first slice
/// of a layered texture can be blitted.
struct BlitRegion {
  Vector2 scale = {1, 1};
  Vector2 offset;
  int sourceSlice = 0;
  int destinationSlice = 0;
};

/// Rendering commands, recorded now and run in order each time the buffer is executed. Arguments
/// are taken when a command is recorded; materials and targets are read when it runs.
class CommandBuffer : public Extends<CommandBuffer> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Rendering.CommandBuffer", Module::Engine);

  explicit CommandBuffer(String name = "") : name(std::move(name)) {}

  int commandCount() const { return static_cast<int>(commands_.size()); }
  /// What the recorded commands take up, not counting the objects that they keep alive.
  int sizeInBytes() const;
  void Clear();
  /// A command that throws ends the run.
  void Execute() const;

  void SetRenderTarget(RenderTargetId color, RenderTargetId depth = {});
  void SetRenderTarget(const RenderTargetBinding& binding);
  void SetRenderTarget(RenderTargetId color, int mipLevel);
  /// The face is that of a cube, which no render texture here is; the slice must lie inside the
  /// colour target.
  void SetRenderTarget(const RenderTargetBinding& binding, int mipLevel, CubeFace face,
                       int depthSlice);
  /// The first colour target is drawn into: this device draws into one at a time.
  void SetRenderTarget(std::span<const RenderTargetId> colors, RenderTargetId depth,
                       int mipLevel = 0, CubeFace face = CubeFace::PositiveX, int depthSlice = 0);
  void ClearRenderTarget(bool clearDepth, bool clearColor, Color color, float depth = 1);
  void ClearRenderTarget(TargetClearFlags flags, Color color, float depth, uint32_t stencil);
  void SetViewport(Rect pixels);
  void EnableScissor(Rect pixels);
  void DisableScissor();
  void SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection);
  /// Each of these keeps the other matrix as it is when the command runs.
  void SetViewMatrix(const Matrix4x4& view);
  void SetProjectionMatrix(const Matrix4x4& projection);
  /// Draws that follow cull the other side of their triangles, as a mirror needs.
  void SetInvertCulling(bool invert);
  /// Added to the depth offset of every pass drawn after it.
  void SetGlobalDepthBias(float bias, float slopeBias);

  /// A pass of -1 means each pass of the material. The destination stays the target.
  void Blit(RenderTargetId source, RenderTargetId destination,
            const Ref<Material>& material = nullptr, int pass = -1);
  void Blit(RenderTargetId source, RenderTargetId destination, const BlitRegion& region,
            const Ref<Material>& material = nullptr, int pass = -1);
  /// Copies texels between textures of any formats, scaling them to the destination.
  void ConvertTexture(RenderTargetId source, int sourceElement, RenderTargetId destination,
                      int destinationElement);
  /// As the immediate copy does, when the command runs.
  void CopyTexture(RenderTargetId source, int sourceElement, int sourceMip,
                   std::optional<RectInt> area, RenderTargetId destination, int destinationElement,
                   int destinationMip, Vector2Int to);
  /// Throws when it runs unless the texture has mipmaps.
  void GenerateMips(RenderTargetId texture);
  /// This device draws single-sampled, so this is a copy into `target`, or nothing without one.
  void ResolveAntiAliasedSurface(const Ref<RenderTexture>& source,
                                 const Ref<RenderTexture>& target);
  void DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material,
                int subMesh = 0, int pass = -1, const Ref<MaterialPropertyBlock>& block = nullptr);
  void DrawRenderer(const Ref<Renderer>& renderer, const Ref<Material>& material, int subMesh = 0,
                    int pass = -1);
  /// The first `count` of the matrices, taken now; -1 takes them all.
  void DrawMeshInstanced(const Ref<Mesh>& mesh, int subMesh, const Ref<Material>& material,
                         int pass, std::span<const Matrix4x4> matrices, int count = -1,
                         const Ref<MaterialPropertyBlock>& block = nullptr);

  /// The sub-mesh `instanceCount` times, which the pass tells apart by their numbers. Throws for
  /// more than `kMostProceduralVertices` indices in all.
  void DrawMeshInstancedProcedural(const Ref<Mesh>& mesh, int subMesh,
                                   const Ref<Material>& material, int pass, int instanceCount,
                                   const Ref<MaterialPropertyBlock>& block = nullptr);
  /// The same, with the counts read from `args` when the command runs: indices per instance,
  /// instances, first index, first vertex and first instance, five 32-bit numbers from the byte
  /// `argsOffset`. The indices must lie inside the sub-mesh's, and the last two must be 0.
  void DrawMeshInstancedIndirect(const Ref<Mesh>& mesh, int subMesh, const Ref<Material>& material,
                                 int pass, const Ref<GraphicsBuffer>& args, int argsOffset = 0,
                                 const Ref<MaterialPropertyBlock>& block = nullptr);
  /// Vertices that the pass's vertex stage makes from their and their instance's numbers. Throws
  /// for more than `kMostProceduralVertices` in all.
  void DrawProcedural(const Matrix4x4& matrix, const Ref<Material>& material, int pass,
                      MeshTopology topology, int vertexCount, int instanceCount = 1,
                      const Ref<MaterialPropertyBlock>& block = nullptr);
  /// The same, with the counts read from `args` when the command runs: vertices per instance,
  /// instances, first vertex and first instance, four 32-bit numbers from the byte `argsOffset`.
  /// The first instance must be 0.
  void DrawProceduralIndirect(const Matrix4x4& matrix, const Ref<Material>& material, int pass,
                              MeshTopology topology, const Ref<GraphicsBuffer>& args,
                              int argsOffset = 0,
                              const Ref<MaterialPropertyBlock>& block = nullptr);
  static constexpr int64_t kMostProceduralVertices = int64_t{1} << 22;

  /// A pooled texture that commands and shaders reach by that name until it is released, at the
  /// end of the frame at the latest.
  void GetTemporaryTexture(PropertyId name, const RenderTextureDescriptor& descriptor,
                           FilterMode filter = FilterMode::Bilinear);
  void ReleaseTemporaryTexture(PropertyId name);

  void SetGlobalFloat(PropertyId id, float value) { SetGlobalVector(id, {value}); }
  void SetGlobalColor(PropertyId id, Color value) { SetGlobalVector(id, value.ToVector4()); }
  void SetGlobalVector(PropertyId id, Vector4 value);
  void SetGlobalMatrix(PropertyId id, const Matrix4x4& value);
  void SetGlobalTexture(PropertyId id, RenderTargetId texture);
  void SetGlobalBuffer(PropertyId id, const Ref<GraphicsBuffer>& buffer);
  /// The values are taken now.
  void SetGlobalProperties(PropertySheet values);
  void SetKeyword(PropertyId keyword, bool on);
  void SetKeyword(const Ref<Material>& material, PropertyId keyword, bool on);

  /// Gives a compute or ray-tracing shader these properties.
  void SetProperties(const Ref<EngineObject>& shader, PropertySheet properties);
  void DispatchCompute(const Ref<ComputeShader>& shader, int kernel, int groupsX, int groupsY,
                       int groupsZ);
  /// The group counts are read from `args` when the command runs: three 32-bit numbers from the
  /// byte `argsOffset`.
  void DispatchCompute(const Ref<ComputeShader>& shader, int kernel,
                       const Ref<GraphicsBuffer>& args, uint32_t argsOffset);

  void CopyBuffer(const Ref<GraphicsBuffer>& source, const Ref<GraphicsBuffer>& destination);
  /// Writes bytes, taken now, into the buffer from the byte `offset`.
  void SetBufferData(const Ref<GraphicsBuffer>& buffer, std::span<const std::byte> bytes,
                     size_t offset = 0);
  /// Tells scripts that watch the texture's update count that it has changed.
  void IncrementUpdateCount(RenderTargetId texture);

  /// Waits, when the command runs, until the device has passed the fence.
  void WaitOnGraphicsFence(GraphicsFence fence);
  /// Starts a read-back of the buffer as it is when the command runs.
  void RequestAsyncReadback(const Ref<GraphicsBuffer>& buffer,
                            const Action<ReadbackRequest>& onDone);

  /// Calls a native plug-in at this point of the frame, with the graphics context current.
  void IssuePluginEvent(void (*callback)(int), int eventId);

  String name;

 private:
  void Record(std::function<void()> command) { commands_.push_back(std::move(command)); }
  RenderTargetId Keep(RenderTargetId target);

  std::vector<std::function<void()>> commands_;
  std::vector<Ref<Texture>> kept_;
};

/// Lends command buffers, so that a pass need not keep one or make one each frame.
struct CommandBufferPool {
  static Ref<CommandBuffer> Get(const String& name = "");
  static void Release(const Ref<CommandBuffer>& buffer);
};

}  // namespace kr
