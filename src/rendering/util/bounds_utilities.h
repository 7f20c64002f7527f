#pragma once

#include "base/list.h"
#include "platform/engine/math/bounds.h"

namespace kr {

class GameObject;
class Mesh;

/// Boxes around renderers and meshes. What has nothing to measure gives the origin.
struct BoundsUtilities {
  /// Around the renderers of the object and of its active descendants, in the world.
  static Bounds CalculateBounds(const Ref<GameObject>& object);
  static Bounds CalculateBounds(const ListRef<Ref<GameObject>>& objects);

  /// Both widen `box` and return it.
  static Bounds EncapsulateMixMax(Bounds& box, const Bounds& other);
  static Bounds EncapsulateMixMax(Bounds& box, Vector3 point);

  /// Fits the mesh's bounds to its vertices, if it has any.
  static Bounds ReCalculateBounds(Mesh& mesh);
};

}  // namespace kr
