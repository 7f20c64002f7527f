#pragma once

#include "platform/engine/rendering/materials/property_id.h"
#include "platform/engine/rendering/textures/render_texture.h"

namespace kr {

enum class RenderTargetKind {
  None,
  CameraTarget,  ///< What the camera that is being drawn ends in; else the screen.
  Current,       ///< What is being drawn into.
  Named,         ///< A command buffer's temporary texture, or a global texture.
  Texture,
};
constexpr TypeDecl DeclareType(RenderTargetKind) {
  return DeclareEnum("Engine.Rendering.RenderTargetKind", Module::Engine, 7);
}

/// Names a texture for a command. What it stands for is looked up when the command runs.
struct RenderTargetId {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.RenderTargetId", Module::Engine);

  constexpr RenderTargetId(RenderTargetKind kind = RenderTargetKind::None, int id = 0)
      : kind(kind), id(id) {}
  /// Null stands for the camera's target.
  template <std::derived_from<Texture> T>
  RenderTargetId(const Ref<T>& texture) : RenderTargetId(Of(texture)) {}

  static RenderTargetId Of(const Ref<Texture>& texture);
  static RenderTargetId Named(PropertyId name) { return {RenderTargetKind::Named, name.value}; }

  /// Null if it stands for nothing.
  Ref<Texture> FindTexture() const;
  /// Throws unless it stands for something that can be drawn into.
  Ref<RenderTexture> RequireTarget() const;

  bool isNone() const { return kind == RenderTargetKind::None; }
  bool operator==(const RenderTargetId&) const = default;

  RenderTargetKind kind;
  int id;
};

/// The two halves of a target, by name. Without a depth target the colour target's own serves.
struct RenderTargetBinding {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Rendering.RenderTargetBinding", Module::Engine);

  /// Makes them the current target.
  void Bind() const;

  RenderTargetId color;
  RenderTargetId depth;
};

/// The two halves of a target, as buffers of render textures.
struct RenderTargetSetup {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.RenderTargetSetup", Module::Engine);

  RenderBuffer color;
  RenderBuffer depth;
};

}  // namespace kr
