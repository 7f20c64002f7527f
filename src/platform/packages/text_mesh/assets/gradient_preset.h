/*
 * Holds four corner colours in two forms: a plain value, and a shared asset that adds a shape. The
 * asset stores all four whatever its shape, and `corners` turns them into the value, leaving out
 * those that the shape does not use.
 */
#pragma once

#include "platform/engine/math/color.h"
#include "platform/engine/scene/data_asset.h"

namespace kr::text_mesh {

/// What multiplies the colour of each glyph at its corners.
struct CornerColors {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("TextMesh.CornerColors", Module::TextMesh);
  static void Reflect(MemberTable& members);
  bool operator==(const CornerColors&) const = default;

  // White multiplies by one, so the defaults leave a glyph's colour as it is.
  Color topLeft = Color::white();
  Color topRight = Color::white();
  Color bottomLeft = Color::white();
  Color bottomRight = Color::white();
};

enum class GradientShape { Single, Horizontal, Vertical, FourCorners };
constexpr TypeDecl DeclareType(GradientShape) {
  return DeclareEnum("TextMesh.GradientShape", Module::TextMesh);
}

/// Corner colours that labels share.
class GradientPreset : public Extends<GradientPreset, DataAsset> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextMesh.GradientPreset", Module::TextMesh);
  static void Reflect(MemberTable& members);

  GradientPreset() = default;
  // The shape stays FourCorners, not Single, so changing one corner later affects that corner
  // alone.
  explicit GradientPreset(Color color) : GradientPreset(color, color, color, color) {}
  GradientPreset(Color topLeft, Color topRight, Color bottomLeft, Color bottomRight)
      : topLeft(topLeft), topRight(topRight), bottomLeft(bottomLeft), bottomRight(bottomRight) {}

  /// Its colours as its shape spreads them from the top left.
  CornerColors corners() const;

  // Changing the shape loses no colours, since `corners` picks from them anew at each call.
  GradientShape shape = GradientShape::FourCorners;
  Color topLeft = Color::white();
  Color topRight = Color::white();
  Color bottomLeft = Color::white();
  Color bottomRight = Color::white();
};

}  // namespace kr::text_mesh
