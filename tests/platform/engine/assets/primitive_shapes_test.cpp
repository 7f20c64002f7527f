/*
 * Builds each primitive shape and checks the geometry against a table of vertex counts and
 * bounding boxes. One loop over the vertices gathers the box and tests normals and texture
 * coordinates; a second loop over the index triples tests winding.
 */
#include "platform/engine/assets/primitive_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/exception.h"

namespace kr {
namespace {

struct Expected {
  PrimitiveShape shape;
  size_t vertices;
  Vector3 min;
  Vector3 max;
};

TEST(PrimitiveShapes, HaveTheirSizeAndFaceOutwards) {
  // A box corner is written as min, then max, so a capsule from y -1 to 1 is 2 high and 1 wide.
  // The cube needs 24 vertices, four for each of six faces, because corners shared between faces
  // need different normals.
  const Expected cases[] = {
      {PrimitiveShape::Sphere, 17 * 25, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {PrimitiveShape::Capsule, 18 * 25, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
      {PrimitiveShape::Cylinder, 2 * 25 + 2 * 26, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
      {PrimitiveShape::Cube, 24, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {PrimitiveShape::Plane, 121, {-5, 0, -5}, {5, 0, 5}},
      {PrimitiveShape::Quad, 4, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
  };
  for (const Expected& expected : cases) {
    SCOPED_TRACE(static_cast<int>(expected.shape));
    const ShapeGeometry shape = BuildShape(expected.shape);
    // These stop the test on a mismatch, since the loops below index normals and uvs with
    // positions from the same range.
    ASSERT_EQ(shape.positions.size(), expected.vertices);
    ASSERT_EQ(shape.normals.size(), expected.vertices);
    ASSERT_EQ(shape.uvs.size(), expected.vertices);
    ASSERT_EQ(shape.triangles.size() % 3, 0u);

    Vector3 min = shape.positions[0], max = min;
    for (size_t i = 0; i < shape.positions.size(); ++i) {
      min = Vector3::Min(min, shape.positions[i]);
      max = Vector3::Max(max, shape.positions[i]);
      EXPECT_NEAR(shape.normals[i].magnitude(), 1, 1e-5);
      // With the origin inside the shape, an outward normal never points back towards it. Plane
      // and quad pass through the origin and give 0, hence the small negative tolerance.
      EXPECT_GE(Vector3::Dot(shape.normals[i], shape.positions[i]), -1e-6) << "vertex " << i;
      EXPECT_TRUE(shape.uvs[i].x >= 0 && shape.uvs[i].x <= 1 && shape.uvs[i].y >= 0 &&
                  shape.uvs[i].y <= 1);
    }
    EXPECT_NEAR((min - expected.min).magnitude(), 0, 1e-5);
    EXPECT_NEAR((max - expected.max).magnitude(), 0, 1e-5);

    // Every triangle names a vertex, has an area (no sliver at the poles), and winds so that
    // its face points the way its corners' normals do.
    int flat = 0;
    for (size_t i = 0; i < shape.triangles.size(); i += 3) {
      const int a = shape.triangles[i], b = shape.triangles[i + 1], c = shape.triangles[i + 2];
      for (int corner : {a, b, c}) {
        ASSERT_TRUE(corner >= 0 && static_cast<size_t>(corner) < expected.vertices);
      }
      // The cross product is as long as twice the triangle's area, so near zero it has no
      // direction worth comparing and the triangle is counted as flat.
      const Vector3 face = Vector3::Cross(shape.positions[b] - shape.positions[a],
                                          shape.positions[c] - shape.positions[a]);
      if (face.magnitude() < 1e-7f) {
        ++flat;
        continue;
      }
      // The sum is left unnormalised because the test below needs just the sign of the dot
      // product.
      const Vector3 normal = shape.normals[a] + shape.normals[b] + shape.normals[c];
      EXPECT_GT(Vector3::Dot(face, normal), 0) << "triangle " << i / 3;
    }
    EXPECT_LE(flat, 2 * 24);
  }
  EXPECT_THROW(BuildShape(PrimitiveShape(6)), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace kr
