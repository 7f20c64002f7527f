#pragma once

#include "platform/engine/rendering/commands/culling_records.h"
#include "platform/engine/rendering/commands/draw_settings.h"
#include "platform/engine/rendering/commands/render_state_block.h"
#include "platform/engine/rendering/commands/render_target_id.h"

namespace kr {

class CommandBuffer;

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
  /// Draws the opaque items' passes with the tag "DepthOnly" into the current target.
  void DrawShadowCasters(const ShadowDrawingSettings& settings) const;

  /// The buffer keeps its commands.
  void ExecuteCommandBuffer(const Ref<CommandBuffer>& buffer) const;
  /// Lets the device start on what has been issued.
  void Submit() const;

  ScopedRenderPass BeginRenderPass(const AttachmentDescriptor& color,
                                   const AttachmentDescriptor& depth) const;
  ScopedSubPass BeginSubPass() const;

  bool operator==(const RenderContext&) const = default;

  int frame = 0;
};

}  // namespace kr
