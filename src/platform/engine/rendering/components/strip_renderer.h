#pragma once

#include "platform/engine/math/animation_curve.h"
#include "platform/engine/math/gradient.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/components/sprite_renderer.h"

namespace kr {

/// Which way a band faces.
enum class LineAlignment { View, TransformZ };
constexpr TypeDecl DeclareType(LineAlignment) {
  return DeclareEnum("Engine.LineAlignment", Module::Engine, 3);
}

/// How the texture's u runs along a band: once over it all, once each world unit (times the
/// texture scale), evenly over the points, or once between each two points.
enum class LineTextureMode { Stretch, Tile, DistributePerSegment, RepeatPerSegment };
constexpr TypeDecl DeclareType(LineTextureMode) {
  return DeclareEnum("Engine.LineTextureMode", Module::Engine, 3);
}

/// Draws a band through some points, turned to face each camera, or across its object's z axis.
/// Width and colour run along its length, from start to end or by a curve and a gradient; round
/// caps may close its ends, and its corners may be rounded on their outer sides. It starts with the
/// shared material of the "Sprite" shader.
class StripRenderer : public Renderer {
 public:
  StripRenderer() { setSharedMaterial(Material::Shared("Sprite")); }

  /// A copy: the set curve, or a line from the start width to the end width.
  Ref<AnimationCurve> widthCurve() const;
  /// Takes a copy, which decides the width from then on; null goes back to the two widths.
  void setWidthCurve(const Ref<AnimationCurve>& curve);
  /// A copy: the set gradient, or one from the start colour to the end colour.
  Ref<Gradient> colorGradient() const;
  void setColorGradient(const Ref<Gradient>& gradient);

  int numCapVertices() const { return capVertices_; }
  /// Held between 0 and 90.
  void setNumCapVertices(int count);
  int numCornerVertices() const { return cornerVertices_; }
  void setNumCornerVertices(int count);

  /// Makes `mesh` the band as that camera, or the main one, would see it now: in this object's
  /// space with `useTransform`, else in the world's.
  void BakeMesh(const Ref<Mesh>& mesh, const Ref<Camera>& camera, bool useTransform = false);

  float startWidth = 1;
  float endWidth = 1;
  /// Scales both widths.
  float widthMultiplier = 1;
  Color startColor = Color::white();
  Color endColor = Color::white();
  LineAlignment alignment = LineAlignment::View;
  LineTextureMode textureMode = LineTextureMode::Stretch;
  Vector2 textureScale = Vector2::one();
  /// Gives the band normals towards the viewer and tangents along it, for lit materials.
  bool generateLightingData = false;
  // Only stored: the pipeline draws no shadows, and there are no sprite masks.
  float shadowBias = 0.5f;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

 protected:
  static void ReflectStrip(MemberTable& members);

  Bounds ownBounds() const override;
  void AddDraws(DrawList& draws) override;
  void DropReferences() override;

  virtual std::vector<Vector3> WorldPoints() const = 0;

 private:
  struct Shape;

  void BuildMesh(std::span<const Vector3> points, const Ref<Camera>& camera, Mesh& mesh) const;
  Vector3 Facing(const Ref<Camera>& camera, Vector3 point) const;
  float WidthAt(float progress) const;
  Color ColorAt(float progress) const;
  std::vector<float> TextureU(std::span<const Vector3> points,
                              std::span<const float> progress) const;

  Ref<AnimationCurve> widthCurve_;
  Ref<Gradient> colorGradient_;
  int capVertices_ = 0;
  int cornerVertices_ = 0;
  Ref<Mesh> mesh_;
};

}  // namespace kr
