#pragma once

#include <array>
#include <optional>

#include "platform/engine/math/bounds.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/plane.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/rendering/materials/material_property_block.h"

namespace kr {

class Camera;
class Material;
class Mesh;

/// Cuts a draw to a rectangle, whatever its shader. A rectangle that is turned on the screen cuts
/// to the upright one around it.
struct ClipRect {
  Rect rect;
  Matrix4x4 toWorld = Matrix4x4::identity();
};

/// One sub-mesh to draw with one material.
struct DrawItem {
  Ref<Mesh> mesh;
  int subMesh = 0;
  Ref<Material> material;
  Matrix4x4 matrix = Matrix4x4::identity();

  Ref<Texture> texture;         ///< Stands in for the material's "_MainTex".
  Color tint = Color::white();  ///< Multiplies the vertex colours.
  Ref<MaterialPropertyBlock> block;
  std::optional<ClipRect> clip;
  int lightmapIndex = -1;
  Vector4 lightmapScaleOffset = {1, 1, 0, 0};

  int layer = 0;
  uint32_t renderingLayerMask = 1;

  // Items that agree in all of these are drawn in the order in which they were added.
  int sortingLayerId = 0;
  int sortingOrder = 0;
  int queue = -1;                    ///< The material's, if negative.
  std::optional<Vector3> sortPoint;  ///< In the world; the centre of the bounds if empty.
  Bounds worldBounds;                ///< Filled in by the draw list.
};

/// What a camera can see: the space between six planes that face inwards.
struct Frustum {
  static Frustum Of(const Matrix4x4& viewProjection);

  bool Overlaps(const Bounds& bounds) const;

  std::array<Plane, 6> planes;
};

/// Collects the draws of one camera, or of the screen overlay.
class DrawList {
 public:
  /// Keeps everything.
  DrawList() = default;
  /// Keeps what lies on those layers and inside the frustum.
  DrawList(const Ref<Camera>& camera, int layerMask, const Frustum& frustum);

  /// Null for the screen overlay.
  const Ref<Camera>& camera() const { return camera_; }
  bool Shows(int layer) const;

  /// False if the item is out of sight, or lacks a mesh or a material.
  bool Add(DrawItem item);
  /// How many items with a mesh and a material were added, in sight or not.
  int offered() const { return offered_; }

  /// Gives every item that material. With a tag, drops the items whose own material lacks it.
  void ReplaceMaterials(const Ref<Material>& replacement, const std::string& tag);

  /// Drops the items that `drops` picks.
  template <class Predicate>
  void RemoveIf(Predicate drops) {
    std::erase_if(items_, drops);
  }

  /// Their queues, sort points and bounds are filled in.
  const std::vector<DrawItem>& items() const { return items_; }
  void Reserve(size_t count) { items_.reserve(count); }

 private:
  Ref<Camera> camera_;
  int layerMask_ = -1;
  std::optional<Frustum> frustum_;
  std::vector<DrawItem> items_;
  int offered_ = 0;
};

}  // namespace kr
