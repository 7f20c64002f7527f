#pragma once

#include <functional>

#include "platform/engine/math/rect.h"
#include "platform/engine/rendering/commands/render_target_id.h"
#include "platform/engine/rendering/materials/material_property_block.h"

namespace kr {

class ComputeShader;
class Material;
class Mesh;
class Renderer;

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
  void ClearRenderTarget(bool clearDepth, bool clearColor, Color color);
  void SetViewport(Rect pixels);
  void EnableScissor(Rect pixels);
  void DisableScissor();
  void SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection);
  /// Each of these keeps the other matrix as it is when the command runs.
  void SetViewMatrix(const Matrix4x4& view);
  void SetProjectionMatrix(const Matrix4x4& projection);

  /// A pass of -1 means each pass of the material. The destination stays the target.
  void Blit(RenderTargetId source, RenderTargetId destination,
            const Ref<Material>& material = nullptr, int pass = -1);
  void DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material,
                int subMesh = 0, int pass = -1, const Ref<MaterialPropertyBlock>& block = nullptr);
  void DrawRenderer(const Ref<Renderer>& renderer, const Ref<Material>& material, int subMesh = 0,
                    int pass = -1);

  /// A pooled texture that commands and shaders reach by that name until it is released, at the
  /// end of the frame at the latest.
  void GetTemporaryTexture(PropertyId name, const RenderTextureDescriptor& descriptor);
  void ReleaseTemporaryTexture(PropertyId name);

  void SetGlobalFloat(PropertyId id, float value) { SetGlobalVector(id, {value}); }
  void SetGlobalColor(PropertyId id, Color value) { SetGlobalVector(id, value.ToVector4()); }
  void SetGlobalVector(PropertyId id, Vector4 value);
  void SetGlobalMatrix(PropertyId id, const Matrix4x4& value);
  void SetGlobalTexture(PropertyId id, RenderTargetId texture);
  void SetKeyword(PropertyId keyword, bool on);

  /// Gives a compute or ray-tracing shader these properties.
  void SetProperties(const Ref<EngineObject>& shader, PropertySheet properties);
  void DispatchCompute(const Ref<ComputeShader>& shader, int kernel, int groupsX, int groupsY,
                       int groupsZ);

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
