#pragma once

#include "platform/engine/rendering/commands/culling_records.h"
#include "platform/engine/rendering/commands/draw_settings.h"
#include "platform/engine/rendering/commands/render_state_block.h"
#include "platform/engine/rendering/commands/render_target_id.h"

namespace kr {

class CommandBuffer;
class Material;

/// One half of the target of a scoped render pass.
struct AttachmentDescriptor {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.AttachmentDescriptor", Module::Engine);

  /// Has the pass start by clearing it: to that colour, or to the farthest depth.
  void ConfigureClear(Color color) { ConfigureClear(color, 1, 0); }
  /// A colour attachment is cleared to `color`, a depth attachment to `depth` and `stencil`.
  void ConfigureClear(Color color, float depth, uint32_t stencil) {
    clearColor = color;
    clearDepth = depth;
    clearStencil = stencil;
    loadAction = TargetLoadAction::Clear;
  }
  void ConfigureTarget(RenderTargetId newTarget, bool loadExisting, bool storeResults) {
    target = newTarget;
    loadAction = loadExisting ? TargetLoadAction::Keep : TargetLoadAction::Discard;
    storeAction = storeResults ? TargetStoreAction::Keep : TargetStoreAction::Discard;
  }
  /// Kept for the record: this device draws single-sampled, so there is nothing to resolve.
  void ConfigureResolveTarget(RenderTargetId target) { resolveTarget = target; }
  /// `format` as the texels that it stores; setting one that no render texture stores throws.
  PixelFormat graphicsFormat() const;
  void setGraphicsFormat(PixelFormat texels) { format = RenderTextureFormatOf(texels); }
  bool operator==(const AttachmentDescriptor&) const = default;

  RenderTargetId target;
  Color clearColor;
  float clearDepth = 1;
  uint32_t clearStencil = 0;  ///< Kept for the record: a clear of the depth zeroes the stencil.
  TargetLoadAction loadAction = TargetLoadAction::Discard;
  TargetStoreAction storeAction = TargetStoreAction::Keep;
  RenderTargetId resolveTarget;
  RenderTextureFormat format = RenderTextureFormat::Default;  ///< Of the texture it names.
};

/// Disposing of it brings back the target and matrices from before it began.
struct ScopedRenderPass {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.ScopedRenderPass", Module::Engine);

  void Dispose();

  int scopeId = 0;
};

/// The same for a stretch of a pass that keeps its target.
struct ScopedSubPass {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.ScopedSubPass", Module::Engine);

  void Dispose() { ScopedRenderPass{scopeId}.Dispose(); }

  int scopeId = 0;
};

/// State blocks picked by a tag: the material's value of the tag `name`, or each pass's own tag.
/// An item whose value is not among `values` gets `fallback`.
struct TaggedStateBlocks {
  const RenderStateBlock& For(const Material& material, ShaderTagId passTag) const;

  ShaderTagId name;
  bool isPassTag = false;
  std::span<const ShaderTagId> values;
  std::span<const RenderStateBlock> blocks;  ///< One for each value.
  RenderStateBlock fallback;
};

/// Which of the device's queues a command buffer is meant for. This device has one.
enum class ComputeQueueType { Default, Background, Urgent };
constexpr TypeDecl DeclareType(ComputeQueueType) {
  return DeclareEnum("Engine.Rendering.ComputeQueueType", Module::Engine, 3);
}

/// Which of the editor's gizmos are drawn, before or after the effects.
enum class GizmoSubset { PreImageEffects, PostImageEffects };
constexpr TypeDecl DeclareType(GizmoSubset) {
  return DeclareEnum("Engine.Rendering.GizmoSubset", Module::Engine, 3);
}

/// What passes and the pipeline's listeners draw through. Everything is issued at once, in the
/// order of the calls.
struct RenderContext {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.RenderContext", Module::Engine);

  /// Gives shaders the camera's matrices, position and clip planes.
  void SetupCameraProperties(const Ref<Camera>& camera) const;
  CullingResults Cull(const CullingParameters& parameters) const;

  void DrawRenderers(CullingResults results, const DrawingSettings& drawing,
                     const FilteringSettings& filtering,
                     const RenderStateBlock& overrides = {}) const;
  void DrawRenderers(CullingResults results, const DrawingSettings& drawing,
                     const FilteringSettings& filtering, const TaggedStateBlocks& blocks) const;
  /// Draws the opaque items' passes with the tag "DepthOnly" into the current target.
  void DrawShadowCasters(const ShadowDrawingSettings& settings) const;
  /// The render settings' sky material, behind everything that was drawn; nothing without one.
  void DrawSkybox(const Ref<Camera>& camera) const;
  // Gizmos and wireframes belong to the editor, which a player lacks: these draw nothing.
  void DrawGizmos(const Ref<Camera>& /*camera*/, GizmoSubset /*subset*/) const {}
  void DrawWireOverlay(const Ref<Camera>& /*camera*/) const {}
  /// The canvases and whatever else is drawn over the screen, over the current target, whose
  /// whole area stands for the screen. Its depth is kept. They are drawn over the screen at the
  /// end of the frame as well.
  void DrawUIOverlay(const Ref<Camera>& camera) const;
  /// Calls `OnRenderObject` on every running behaviour that has one, in their execution order.
  void InvokeOnRenderObjectCallback() const;

  /// The buffer keeps its commands.
  void ExecuteCommandBuffer(const Ref<CommandBuffer>& buffer) const;
  /// On the one queue there is, so at once.
  void ExecuteCommandBufferAsync(const Ref<CommandBuffer>& buffer, ComputeQueueType queue) const;
  /// Lets the device start on what has been issued.
  void Submit() const;

  ScopedRenderPass BeginRenderPass(const AttachmentDescriptor& color,
                                   const AttachmentDescriptor& depth) const;
  /// A pass over several attachments, of which `depthIndex` is the depth one (-1 for none). Its
  /// sub-passes pick their colour attachment; it starts with the first. The size and the sample
  /// count are those of the textures.
  ScopedRenderPass BeginRenderPass(int width, int height, int samples,
                                   std::span<const AttachmentDescriptor> attachments,
                                   int depthIndex) const;
  ScopedSubPass BeginSubPass() const;
  /// Draws into the first of these attachments of the pass: this device has one colour target.
  /// Reading attachments as inputs needs nothing, since each is a texture that can be sampled.
  ScopedSubPass BeginSubPass(std::span<const int> colors, bool isDepthReadOnly = false) const;
  /// Ends the innermost pass or sub-pass that is still open.
  void EndRenderPass() const;
  void EndSubPass() const { EndRenderPass(); }

  bool operator==(const RenderContext&) const = default;

  int frame = 0;
};

}  // namespace kr
