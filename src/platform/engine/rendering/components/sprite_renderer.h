#pragma once

#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/textures/sprite.h"

namespace kr {

/// Draws a tinted sprite. It starts with the shared material of the "Sprite" shader.
class SpriteRenderer : public Extends<SpriteRenderer, Renderer> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.SpriteRenderer", Module::Engine);
  static void Reflect(MemberTable& members);

  SpriteRenderer() { setSharedMaterial(Material::Shared("Sprite")); }

  Bounds localBounds() const override;
  void CollectDraws(DrawList& draws) override;

  Ref<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;

 private:
  Matrix4x4 flip() const { return Matrix4x4::Scale({flipX ? -1.f : 1.f, flipY ? -1.f : 1.f, 1}); }
};

}  // namespace kr
