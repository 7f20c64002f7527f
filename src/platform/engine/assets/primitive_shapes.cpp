#include "platform/engine/assets/primitive_shapes.h"

#include <array>
#include <cmath>
#include <numbers>

#include "base/exception.h"

namespace kr {
namespace {

constexpr int kSegments = 24;
constexpr int kRings = 16;
constexpr float kRadius = 0.5f;

/// Joins a grid of `columns + 1` by `rows + 1` vertices, laid out row by row from `first`, two
/// triangles a cell. `flip` turns every triangle round, for grids whose rows run the other way.
void JoinGrid(ShapeGeometry& shape, int first, int columns, int rows, bool flip) {
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int a = first + row * (columns + 1) + column;
      const int b = a + 1;
      const int c = a + columns + 1;
      const int d = c + 1;
      const std::array<int, 6> cell =
          flip ? std::array{a, b, c, c, b, d} : std::array{a, c, b, b, c, d};
      shape.triangles.insert(shape.triangles.end(), cell.begin(), cell.end());
    }
  }
}

/// A point on the unit circle in the xz plane; column 0 lies on positive z.
Vector3 AroundY(int column) {
  const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(column) / kSegments;
  return {std::sin(angle), 0, std::cos(angle)};
}

/// Rings of latitude from the top pole down. A capsule splits the sphere at its equator, which it
/// repeats, and lifts the upper half by `halfGap` and lowers the lower one by as much.
ShapeGeometry Rounded(float halfGap) {
  ShapeGeometry shape;
  const bool split = halfGap > 0;
  const int rows = split ? kRings + 1 : kRings;
  for (int row = 0; row <= rows; ++row) {
    const int ring = split && row > kRings / 2 ? row - 1 : row;
    const float latitude = std::numbers::pi_v<float> * static_cast<float>(ring) / kRings;
    const float lift = split ? (row <= kRings / 2 ? halfGap : -halfGap) : 0;
    for (int column = 0; column <= kSegments; ++column) {
      const Vector3 around = AroundY(column);
      const Vector3 normal{around.x * std::sin(latitude), std::cos(latitude),
                           around.z * std::sin(latitude)};
      shape.normals.push_back(normal);
      shape.positions.push_back(normal * kRadius + Vector3{0, lift, 0});
      shape.uvs.push_back({static_cast<float>(column) / kSegments,
                           1 - static_cast<float>(row) / static_cast<float>(rows)});
    }
  }
  JoinGrid(shape, 0, kSegments, rows, false);
  return shape;
}

/// A disc of radius 0.5 at height `y`, facing up or down.
void AddCap(ShapeGeometry& shape, float y, bool up) {
  const int centre = static_cast<int>(shape.positions.size());
  const Vector3 normal{0, up ? 1.0f : -1.0f, 0};
  shape.positions.push_back({0, y, 0});
  shape.normals.push_back(normal);
  shape.uvs.push_back({0.5f, 0.5f});
  for (int column = 0; column <= kSegments; ++column) {
    const Vector3 around = AroundY(column);
    shape.positions.push_back(around * kRadius + Vector3{0, y, 0});
    shape.normals.push_back(normal);
    shape.uvs.push_back({0.5f + around.x / 2, 0.5f + around.z / 2});
  }
  for (int column = 0; column < kSegments; ++column) {
    const int rim = centre + 1 + column;
    const std::array cell =
        up ? std::array{centre, rim, rim + 1} : std::array{centre, rim + 1, rim};
    shape.triangles.insert(shape.triangles.end(), cell.begin(), cell.end());
  }
}

ShapeGeometry Cylinder() {
  ShapeGeometry shape;
  for (const float y : {1.0f, -1.0f}) {
    for (int column = 0; column <= kSegments; ++column) {
      const Vector3 around = AroundY(column);
      shape.positions.push_back(around * kRadius + Vector3{0, y, 0});
      shape.normals.push_back(around);
      shape.uvs.push_back({static_cast<float>(column) / kSegments, (y + 1) / 2});
    }
  }
  JoinGrid(shape, 0, kSegments, 1, false);
  AddCap(shape, 1, true);
  AddCap(shape, -1, false);
  return shape;
}

/// A flat grid of `cells` by `cells` in the plane spanned by `across` and `along`, whose outside
/// is `Cross(across, along)`.
void AddPanel(ShapeGeometry& shape, Vector3 centre, Vector3 across, Vector3 along, int cells) {
  const int first = static_cast<int>(shape.positions.size());
  const Vector3 normal = Vector3::Cross(across, along).normalized();
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      const float u = static_cast<float>(column) / static_cast<float>(cells);
      const float v = static_cast<float>(row) / static_cast<float>(cells);
      shape.positions.push_back(centre + across * (u - 0.5f) + along * (v - 0.5f));
      shape.normals.push_back(normal);
      shape.uvs.push_back({u, v});
    }
  }
  JoinGrid(shape, first, cells, cells, true);
}

ShapeGeometry Cube() {
  ShapeGeometry shape;
  const Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  AddPanel(shape, z * -0.5f, y * -1.0f, x * -1.0f, 1);
  AddPanel(shape, z * 0.5f, x * -1.0f, y * -1.0f, 1);
  AddPanel(shape, x * 0.5f, y, z, 1);
  AddPanel(shape, x * -0.5f, z, y, 1);
  AddPanel(shape, y * 0.5f, z, x, 1);
  AddPanel(shape, y * -0.5f, x, z, 1);
  return shape;
}

}  // namespace

ShapeGeometry BuildShape(PrimitiveShape shape) {
  const Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  ShapeGeometry built;
  switch (shape) {
    case PrimitiveShape::Sphere:
      return Rounded(0);
    case PrimitiveShape::Capsule:
      return Rounded(0.5f);
    case PrimitiveShape::Cylinder:
      return Cylinder();
    case PrimitiveShape::Cube:
      return Cube();
    case PrimitiveShape::Plane:
      AddPanel(built, {}, z * 10.0f, x * 10.0f, 10);
      return built;
    case PrimitiveShape::Quad:
      AddPanel(built, {}, y, x, 1);
      return built;
  }
  throw ArgumentOutOfRangeException("There is no primitive shape " +
                                    std::to_string(static_cast<int>(shape)) + ".");
}

}  // namespace kr
