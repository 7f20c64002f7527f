/*
 * Cuts a rectangle out of a texture and gives it a size in units around a pivot. CreateWith checks
 * and stores the values; until OverrideGeometry is called, the sprite is a quad made from
 * CornersOf and a fixed list of triangles. Overriding vertices are kept in texels from the
 * rectangle's corner and converted at each request, while physics shapes are converted once, when
 * stored. mesh() builds its mesh on first use and keeps it.
 */
#include "platform/engine/rendering/textures/sprite.h"

#include <algorithm>

#include "base/checks.h"
#include "base/exception.h"
#include "base/members.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {

namespace {

// Top left, top right, bottom left, bottom right. The fixed indices in triangles() and the outline
// in CreateWith rely on this order, and vertices() and uv() must share it.
std::vector<Vector2> CornersOf(Rect rect) {
  return {{rect.xMin(), rect.yMax()}, rect.max(), rect.min(), {rect.xMax(), rect.yMin()}};
}

// The edges count as inside. A NaN fails the comparisons and so counts as outside.
bool Inside(Vector2 point, Vector2 size) {
  return point.x >= 0 && point.y >= 0 && point.x <= size.x && point.y <= size.y;
}

}  // namespace

void Sprite::Reflect(MemberTable& members) {
  members.Field<&Sprite::texture_>("texture");
  members.Field<&Sprite::rect_>("rect");
  members.Field<&Sprite::pivot_>("pivot");
  members.Field<&Sprite::pixelsPerUnit_>("pixelsPerUnit");
  members.Field<&Sprite::border_>("border");
}

Ref<Sprite> Sprite::Create(const Ref<Texture2D>& texture, Rect rect, Vector2 pivot,
                           float pixelsPerUnit, Vector4 border) {
  return CreateWith(texture, rect, pivot, pixelsPerUnit, Extras{.border = border});
}

Ref<Sprite> Sprite::CreateWith(const Ref<Texture2D>& texture, Rect rect, Vector2 pivot,
                               float pixelsPerUnit, const Extras& extras) {
  if (!texture) ThrowArgumentNull("texture");
  const bool fits = rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
                    rect.xMax() <= texture->width() && rect.yMax() <= texture->height();
  if (!fits) throw ArgumentException("The sprite's rectangle does not lie inside its texture.");
  // Written as a negation so that NaN is refused too; localRect() divides by this value.
  if (!(pixelsPerUnit > 0)) throw ArgumentException("A sprite needs more than 0 pixels per unit.");

  Ref<Sprite> sprite = New<Sprite>();
  sprite->texture_ = texture;
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  sprite->pixelsPerUnit_ = pixelsPerUnit;
  sprite->border_ = extras.border;
  sprite->extras_ = extras;
  if (extras.fallbackPhysicsShape) {
    const std::vector<Vector2> corners = CornersOf(sprite->localRect());
    // The corners run in a Z, so they are reordered to go round the outline: top left, bottom
    // left, bottom right, top right.
    sprite->physicsShapes_.push_back({corners[0], corners[2], corners[3], corners[1]});
  }
  return sprite;
}

// A 64 by 32 rectangle at (64, 0), with texels of 1/256 by 1/128, gives position (0.25, 0) and
// size (0.25, 0.25).
Rect Sprite::uvRect() const {
  if (!texture_) return {0, 0, 1, 1};
  const Vector2 texel = texture_->texelSize();
  return Rect::From(Vector2::Scale(rect_.position(), texel), Vector2::Scale(rect_.size(), texel));
}

Bounds Sprite::bounds() const {
  if (geometry_.empty()) {
    const Rect rect = localRect();
    return Bounds::FromMinMax(Vector3::From(rect.min()), Vector3::From(rect.max()));
  }
  // Starts from a vertex, not from zero, which would stretch the box to the pivot.
  Vector2 low = ToLocal(geometry_[0]);
  Vector2 high = low;
  for (Vector2 texel : geometry_) {
    low = Vector2::Min(low, ToLocal(texel));
    high = Vector2::Max(high, ToLocal(texel));
  }
  return Bounds::FromMinMax(Vector3::From(low), Vector3::From(high));
}

std::vector<Vector2> Sprite::vertices() const {
  if (geometry_.empty()) return CornersOf(localRect());
  std::vector<Vector2> local;
  for (Vector2 texel : geometry_) local.push_back(ToLocal(texel));
  return local;
}

std::vector<Vector2> Sprite::uv() const {
  if (geometry_.empty()) return CornersOf(uvRect());
  const Vector2 texelSize = texture_ ? texture_->texelSize() : Vector2{1, 1};
  std::vector<Vector2> uv;
  // Vertices count from the rectangle's corner, so its position is added before scaling: (10, 5)
  // in a rectangle at (64, 0) is texel (74, 5).
  for (Vector2 texel : geometry_) uv.push_back(Vector2::Scale(rect_.position() + texel, texelSize));
  return uv;
}

std::vector<uint16_t> Sprite::triangles() const {
  // Both triangles run clockwise over the order of CornersOf.
  if (geometry_.empty()) return {0, 1, 2, 2, 1, 3};
  return geometryTriangles_;
}

// All checks come before the first assignment, so a refused call leaves the old geometry and mesh
// in place.
void Sprite::OverrideGeometry(std::span<const Vector2> vertices,
                              std::span<const uint16_t> triangles) {
  if (vertices.size() < 3 || vertices.size() > UINT16_MAX) {
    throw ArgumentException("A sprite's geometry takes from 3 to 65535 vertices.");
  }
  if (triangles.empty() || triangles.size() % 3 != 0) {
    throw ArgumentException("A sprite's geometry takes whole triangles.");
  }
  if (!std::ranges::all_of(vertices, [&](Vector2 v) { return Inside(v, rect_.size()); })) {
    throw ArgumentException("A vertex lies outside the sprite's rectangle.");
  }
  for (uint16_t index : triangles) CheckIndex(index, vertices.size());
  geometry_.assign(vertices.begin(), vertices.end());
  geometryTriangles_.assign(triangles.begin(), triangles.end());
  // The kept mesh shows the old geometry; dropping it makes mesh() build a new one.
  mesh_ = nullptr;
}

int Sprite::GetPhysicsShapePointCount(int shape) const {
  return static_cast<int>(GetPhysicsShape(shape).size());
}

const std::vector<Vector2>& Sprite::GetPhysicsShape(int shape) const {
  return physicsShapes_[CheckIndex(shape, physicsShapes_.size())];
}

// Shapes gather in a local list, so a bad one halfway leaves the old shapes whole. An empty list
// removes them all.
void Sprite::OverridePhysicsShape(std::span<const std::vector<Vector2>> shapes) {
  std::vector<std::vector<Vector2>> local;
  for (const std::vector<Vector2>& shape : shapes) {
    if (shape.size() < 3) throw ArgumentException("A physics shape takes at least 3 points.");
    if (!std::ranges::all_of(shape, [&](Vector2 v) { return Inside(v, rect_.size()); })) {
      throw ArgumentException("A point lies outside the sprite's rectangle.");
    }
    std::vector<Vector2>& outline = local.emplace_back();
    for (Vector2 point : shape) outline.push_back(ToLocal(point));
  }
  physicsShapes_ = std::move(local);
}

const Ref<Mesh>& Sprite::mesh() {
  if (mesh_) return mesh_;
  if (geometry_.empty()) return mesh_ = Mesh::CreateQuad(localRect(), uvRect());

  std::vector<Vector3> positions;
  for (Vector2 vertex : vertices()) positions.push_back(Vector3::From(vertex));
  const std::vector<int> indices(geometryTriangles_.begin(), geometryTriangles_.end());
  mesh_ = New<Mesh>();
  mesh_->SetVertices(positions);
  mesh_->SetNormals(std::vector(positions.size(), Vector3::back()));
  mesh_->SetUvs(0, uv());
  mesh_->SetTriangles(indices);
  return mesh_;
}

void Sprite::DropReferences() {
  mesh_ = nullptr;
  Super::DropReferences();
}

// Puts the pivot at the origin. With 100 pixels per unit, pivot() at (32, 32) and a size of 64 by
// 64, the rectangle starts at (-0.32, -0.32) and measures 0.64 each way.
Rect Sprite::localRect() const {
  return Rect::From(-pivot() / pixelsPerUnit_, rect_.size() / pixelsPerUnit_);
}

}  // namespace kr
