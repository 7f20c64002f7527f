#pragma once

#include "base/array.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/data_asset.h"

namespace kr {
class RenderTexture;
}  // namespace kr

namespace kr::dapple2d {

/// A sprite's place in a run-time atlas, and the quad that shows it.
class Sprite : public Extends<Sprite, DataAsset> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Dapple2D.Sprite", Module::Game);
  static void Reflect(MemberTable& members);

  static Ref<Sprite> Create(const Ref<RenderTexture>& texture, Rect rect, Vector2 pivot,
                            float pixelsPerUnit);

  /// Makes the quad from the other fields.
  void Build();

  Ref<RenderTexture> texture;
  Rect textureRect;  ///< In texels from the atlas's bottom left.
  Vector2 pivot;     ///< In texels from the rectangle's bottom left.
  float pixelsPerUnit = 0;

  /// Bottom left, bottom right, top left, top right.
  Array<Vector2> vertices;
  Array<Vector2> uv;
  Array<uint16_t> triangles;

  /// Whether its picture has been copied into the atlas.
  bool ready = false;
};

}  // namespace kr::dapple2d
