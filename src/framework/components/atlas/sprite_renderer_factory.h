#pragma once

#include "framework/components/atlas/sprite.h"
#include "platform/engine/math/color.h"

namespace kr {
class Material;
class Mesh;
class Sprite;
class Texture;
}  // namespace kr

namespace kr::dapple2d {

/// The switches of the atlas module, and the meshes and materials that its renderers share so that
/// they can be drawn together.
struct SpriteRendererFactory {
  static constexpr TypeDecl kType =
      DeclareStaticClass("Dapple2D.SpriteRendererFactory", Module::Game);

  static bool& debugMode();
  /// At least 1. Anything more has the manager copy sprites in batches.
  static int blitCountPerFrame();
  static void SetDSpriteBlitCountPreFrame(int count);

  /// The shared white mesh of a sprite, upright or leaning back over the ground.
  static Ref<Mesh> GetMesh(const kr::Sprite& sprite, bool flatToXZ);
  static Ref<Mesh> GetMesh(const Sprite& sprite, bool flatToXZ);
  /// A mesh of the caller's own.
  static Ref<Mesh> BuildMesh(const kr::Sprite& sprite, Color32 color, bool flatToXZ);
  static Ref<Mesh> BuildMesh(const Sprite& sprite, Color32 color, bool flatToXZ);
  static void SetMeshColor(Color32 color, Mesh& mesh);

  /// The shared copy of `source` with that texture and queue.
  static Ref<Material> GetMaterial(const Ref<Texture>& texture, const Ref<Material>& source,
                                   int renderQueue);

  /// Destroys all that is shared, also under the renderers that still use it.
  static void Reset();
};

}  // namespace kr::dapple2d
