/*
 * Draws a sprite with its own mesh in simple mode, and otherwise with a grid of quads fitted to
 * the chosen size. `drawnRect` places that size around the pivot, `SpansAlong` cuts each axis into
 * borders and middle pieces, and `FittedMesh` crosses the two sets of spans. `AddDraws` adds the
 * flip, texture and tint to one draw item. Apart from `size`, the helpers read the sprite without
 * a check, so `AddDraws` and `ownLocalBounds` return early when there is none.
 */
#include "platform/engine/rendering/components/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "base/members.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/scene/transform.h"

namespace kr {

namespace {

/// More tiles than this along one axis are stretched to fill it instead.
constexpr int kMostTiles = 256;

}  // namespace

// One piece of an axis, pairing where it lies with the part of the texture it shows. A column and
// a row together make a quad.
struct SpriteRenderer::Span {
  float from, to;      ///< In units.
  float uvFrom, uvTo;  ///< In texture coordinates.
};

void SpriteRenderer::Reflect(MemberTable& members) {
  members.Field<&SpriteRenderer::sprite>("sprite");
  members.Field<&SpriteRenderer::color>("color");
  members.Field<&SpriteRenderer::flipX>("flipX");
  members.Field<&SpriteRenderer::flipY>("flipY");
  members.Field<&SpriteRenderer::drawMode>("drawMode");
  members.Field<&SpriteRenderer::tileMode>("tileMode");
  members.Field<&SpriteRenderer::adaptiveModeThreshold>("adaptiveModeThreshold");
  members.Field<&SpriteRenderer::maskInteraction>("maskInteraction");
  members.Field<&SpriteRenderer::spriteSortPoint>("spriteSortPoint");
}

Vector2 SpriteRenderer::size() const {
  // A set size is ignored in simple mode, though it stays stored for the other modes.
  if (drawMode != SpriteDrawMode::Simple && size_) return *size_;
  if (!sprite) return {};
  const Vector3 size = sprite->bounds().size();
  return {size.x, size.y};
}

Bounds SpriteRenderer::ownLocalBounds() const {
  if (!sprite) return {};
  const Rect rect = drawnRect();
  // The flip is applied here as in `AddDraws`, so the bounds cover what is drawn even when the
  // pivot is off centre.
  return TransformBounds(flip(),
                         Bounds::FromMinMax(Vector3::From(rect.min()), Vector3::From(rect.max())));
}

Rect SpriteRenderer::drawnRect() const {
  const Vector2 own = sprite->rect().size();
  // The pivot as a share of the sprite, so that it holds for any drawn size. A 100 by 50 sprite
  // with its pivot at (50, 0), drawn 4 by 2, has the share (0.5, 0) and starts at (-2, 0). An axis
  // without extent counts as centred.
  const Vector2 share = {own.x > 0 ? sprite->pivot().x / own.x : 0.5f,
                         own.y > 0 ? sprite->pivot().y / own.y : 0.5f};
  const Vector2 drawn = size();
  return Rect::From(-Vector2::Scale(share, drawn), drawn);
}

std::vector<SpriteRenderer::Span> SpriteRenderer::SpansAlong(int axis) const {
  const Rect rect = drawnRect();
  const Rect uv = sprite->uvRect();
  const float texels = axis == 0 ? sprite->rect().width : sprite->rect().height;
  const float uvSize = axis == 0 ? uv.width : uv.height;
  const float uvStart = axis == 0 ? uv.x : uv.y;
  const float start = axis == 0 ? rect.x : rect.y;
  const float length = std::abs(axis == 0 ? rect.width : rect.height);
  const Vector4 border = sprite->border();
  float low = (axis == 0 ? border.x : border.y) / sprite->pixelsPerUnit();
  float high = (axis == 0 ? border.z : border.w) / sprite->pixelsPerUnit();
  // Borders that do not fit shrink together.
  if (low + high > length && low + high > 0) {
    // Borders of 1 and 3 units in a length of 2 shrink by 0.5 to 0.5 and 1.5, leaving no middle.
    const float shrink = length / (low + high);
    low *= shrink;
    high *= shrink;
  }
  // Texture shares come from the unshrunk border, so a shrunk one still shows its whole part of
  // the texture, squeezed.
  const float uvLow = texels > 0 ? (axis == 0 ? border.x : border.y) / texels * uvSize : 0;
  const float uvHigh = texels > 0 ? (axis == 0 ? border.z : border.w) / texels * uvSize : 0;
  const float uvMiddle = uvSize - uvLow - uvHigh;

  std::vector<Span> spans;
  if (low > 0) spans.push_back({start, start + low, uvStart, uvStart + uvLow});
  const float middleFrom = start + low, middleTo = start + length - high;
  // The middle's natural length in units. With 64 texels, borders of 16 on both sides and 32
  // pixels per unit, half the texels remain, which makes 1 unit.
  const float tile = uvSize > 0 ? uvMiddle / uvSize * texels / sprite->pixelsPerUnit() : 0;
  if (drawMode != SpriteDrawMode::Tiled || tile <= 0) {
    spans.push_back({middleFrom, middleTo, uvStart + uvLow, uvStart + uvLow + uvMiddle});
  } else {
    const float fraction = (middleTo - middleFrom) / tile;
    const bool adaptive = tileMode == SpriteTileMode::Adaptive;
    // Adaptive tiling fits whole tiles. With a threshold of 0.5, room for 2.6 tiles takes 3
    // slightly squeezed ones, and room for 2.4 takes 2 stretched ones. There is at least one.
    int count = adaptive ? std::max(1, static_cast<int>(std::floor(fraction))) : 0;
    if (adaptive && fraction - count > adaptiveModeThreshold) ++count;
    if (!adaptive) count = static_cast<int>(std::ceil(fraction));
    // Must be decided before the clamp, which hides that the count was too high. Room for 300
    // tiles becomes 256, each about 1.17 times its natural length.
    const bool stretched = adaptive || count > kMostTiles;
    count = std::clamp(count, 1, kMostTiles);
    const float step = stretched ? (middleTo - middleFrom) / count : tile;
    for (int i = 0; i < count; ++i) {
      const float from = middleFrom + step * i;
      const float to = std::min(from + step, middleTo);
      // An unstretched last tile is cut off, not squeezed: with room for 2.5 tiles, the third is
      // half as long and shows half of the middle's texture.
      const float shown = stretched ? 1 : (to - from) / tile;
      spans.push_back({from, to, uvStart + uvLow, uvStart + uvLow + uvMiddle * shown});
    }
  }
  if (high > 0)
    spans.push_back(
        {start + length - high, start + length, uvStart + uvSize - uvHigh, uvStart + uvSize});
  return spans;
}

Ref<Mesh> SpriteRenderer::FittedMesh() {
  // Null tells `AddDraws` to use the sprite's own mesh.
  if (drawMode == SpriteDrawMode::Simple) return nullptr;
  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  std::vector<int> indices;
  const std::vector<Span> across = SpansAlong(0), up = SpansAlong(1);
  for (const Span& row : up) {
    for (const Span& column : across) {
      const int first = static_cast<int>(positions.size());
      // Corners run top left, top right, bottom left, bottom right, and the indices below rely on
      // that order. Quads share no vertices, because neighbouring tiles need different texture
      // coordinates at their common edge.
      for (const auto& [x, y] : {std::pair{0, 1}, {1, 1}, {0, 0}, {1, 0}}) {
        positions.push_back({x ? column.to : column.from, y ? row.to : row.from, 0});
        uvs.push_back({x ? column.uvTo : column.uvFrom, y ? row.uvTo : row.uvFrom});
      }
      for (int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
    }
  }
  // The mesh is kept between draws and refilled each time, so changes to the size or sprite need
  // no tracking.
  if (!fitted_) fitted_ = New<Mesh>();
  fitted_->Clear(false);
  fitted_->SetVertices(positions);
  fitted_->SetUvs(0, uvs);
  fitted_->SetTriangles(indices);
  return fitted_;
}

void SpriteRenderer::DropReferences() {
  fitted_ = nullptr;
  Super::DropReferences();
}

void SpriteRenderer::AddDraws(DrawList& draws) {
  if (!sprite) return;
  const Ref<Mesh> fitted = FittedMesh();
  DrawItem item = MakeDraw(fitted ? fitted : sprite->mesh(), transform()->localToWorldMatrix());
  // Multiplied on the right, the flip mirrors the sprite in its own space, around the pivot,
  // before the object's transform places it.
  if (flipX || flipY) item.matrix = item.matrix * flip();
  if (spriteSortPoint == SpriteSortPoint::Pivot) item.sortPoint = transform()->position();
  item.texture = sprite->texture();
  item.tint = color;
  draws.Add(std::move(item));
}

}  // namespace kr
