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
  void ConfigureClear(Color color) { *this = {target, color, 1}; }
  bool operator==(const AttachmentDescriptor&) const = default;

  RenderTargetId target;
  Color clearColor;
  uint8_t clears = 0;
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
