#pragma once

#include "platform/engine/rendering/components/renderer.h"

namespace kr {

/// Draws a band through some points, turned to face each camera. Width, colour and the texture's
/// u run evenly along its length. It starts with the shared material of the "Sprite" shader.
class StripRenderer : public Renderer {
 public:
  StripRenderer() { setSharedMaterial(Material::Shared("Sprite")); }

  Bounds ownBounds() const override;
  void AddDraws(DrawList& draws) override;

  float startWidth = 1;
  float endWidth = 1;
  /// Scales both widths.
  float widthMultiplier = 1;
  Color startColor = Color::white();
  Color endColor = Color::white();

 protected:
  static void ReflectStrip(MemberTable& members);

  virtual std::vector<Vector3> WorldPoints() const = 0;

 private:
  void BuildMesh(std::span<const Vector3> points, const Ref<Camera>& camera);

  Ref<Mesh> mesh_;
};

}  // namespace kr
