#pragma once

#include "platform/engine/rendering/materials/property_id.h"
#include "platform/engine/rendering/textures/cube_map.h"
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

/// What binding a target does to what it holds. `Discard` says the contents are not needed;
/// they are kept, which is as good as anything.
enum class TargetLoadAction { Keep, Clear, Discard };
constexpr TypeDecl DeclareType(TargetLoadAction) {
  return DeclareEnum("Engine.Rendering.TargetLoadAction", Module::Engine, 3);
}

/// What is to become of a target's contents once drawing into it ends. This device keeps them
/// either way: nothing it does can tell the two apart.
enum class TargetStoreAction { Keep, Discard };
constexpr TypeDecl DeclareType(TargetStoreAction) {
  return DeclareEnum("Engine.Rendering.TargetStoreAction", Module::Engine, 3);
}

/// The two halves of a target, by name. Without a depth target the colour target's own serves.
struct RenderTargetBinding {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Rendering.RenderTargetBinding", Module::Engine);

  /// Makes them the current target, and clears what the load actions say. A clear sets the
  /// colour to transparent black, the depth to the far plane and the stencil to 0.
  void Bind() const;
  /// As `Bind`, drawing into one level of the colour target; throws unless it has that level.
  void BindLevel(int mipLevel) const;

  RenderTargetId color;
  RenderTargetId depth;
  TargetLoadAction colorLoad = TargetLoadAction::Keep;
  TargetStoreAction colorStore = TargetStoreAction::Keep;
  TargetLoadAction depthLoad = TargetLoadAction::Keep;
  TargetStoreAction depthStore = TargetStoreAction::Keep;
};

/// The two halves of a target, as buffers of render textures, and what part of them is drawn.
/// This device draws into one colour buffer at a time.
struct RenderTargetSetup {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.RenderTargetSetup", Module::Engine);

  /// As a binding does. Throws unless there is one colour buffer, and unless the level and the
  /// slice are inside its texture. The face is that of a cube; no render texture here is one.
  void Bind() const;

  std::vector<RenderBuffer> color;
  RenderBuffer depth;
  int mipLevel = 0;
  CubeFace cubeFace = CubeFace::PositiveX;
  int depthSlice = 0;
  /// One for each colour buffer; a missing one keeps.
  std::vector<TargetLoadAction> colorLoad;
  std::vector<TargetStoreAction> colorStore;
  TargetLoadAction depthLoad = TargetLoadAction::Keep;
  TargetStoreAction depthStore = TargetStoreAction::Keep;
};

}  // namespace kr
