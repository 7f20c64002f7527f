#pragma once

#include <vector>

#include "base/type_of.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"

namespace kr {

/// The shapes that a scene object can be made of without any content.
enum class PrimitiveShape { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

constexpr TypeDecl DeclareType(PrimitiveShape) {
  return DeclareEnum("Engine.PrimitiveShape", Module::Engine);
}

/// The vertices and triangles of one shape, ready to be copied into a mesh. Triangles wind so
/// that the cross product of their first two edges points out of the shape.
struct ShapeGeometry {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;
};

/// Sizes follow what a level designer expects of the stock shapes: a sphere of diameter 1; a
/// capsule and a cylinder of diameter 1 and height 2 along y; a cube of side 1; a plane of 10 by 10
/// facing up; a quad of 1 by 1 facing negative z. All are centred on the origin.
/// Throws for a value that names no shape.
ShapeGeometry BuildShape(PrimitiveShape shape);

}  // namespace kr
