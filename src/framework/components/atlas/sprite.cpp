/*
 * Turns a rectangle of an atlas texture into a quad: corner positions in world units around the
 * pivot, texture coordinates, and two triangles. `Create` fills in the inputs and then calls
 * `Build`, which has to run again if one of them changes.
 */
#include "framework/components/atlas/sprite.h"

#include "base/members.h"
#include "platform/engine/rendering/textures/render_texture.h"

namespace kr::dapple2d {
namespace {

// The factory relies on this order: it takes corners 2 and 3 for the top edge.
Array<Vector2> Corners(Vector2 min, Vector2 max) {
  return Array<Vector2>::Of({min, {max.x, min.y}, {min.x, max.y}, max});
}

}  // namespace

void Sprite::Reflect(MemberTable& members) {
  members.Field<&Sprite::texture>("texture");
  members.Field<&Sprite::textureRect>("textureRect");
  members.Field<&Sprite::pivot>("pivot");
  members.Field<&Sprite::pixelsPerUnit>("pixelsPerUnit");
  members.Field<&Sprite::vertices>("vertices");
  members.Field<&Sprite::uv>("uv");
  members.Field<&Sprite::triangles>("triangles");
  members.Field<&Sprite::ready>("ready");
}

Ref<Sprite> Sprite::Create(const Ref<RenderTexture>& texture, Rect rect, Vector2 pivot,
                           float pixelsPerUnit) {
  const Ref<Sprite> sprite = New<Sprite>();
  sprite->texture = texture;
  sprite->textureRect = rect;
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->Build();
  return sprite;
}

void Sprite::Build() {
  const Vector2 texel = texture->texelSize();
  const Vector2 origin = {textureRect.x, textureRect.y};
  const Vector2 size = textureRect.size();
  // A rectangle of 64 by 32 with its pivot at (32, 16) and 100 pixels per unit reaches from
  // (-0.32, -0.16) to (0.32, 0.16).
  vertices = Corners(-pivot / pixelsPerUnit, (size - pivot) / pixelsPerUnit);
  uv = Corners(Vector2::Scale(origin, texel), Vector2::Scale(origin + size, texel));
  // Both triangles share the diagonal from 0 to 3 and run counter-clockwise with y up.
  triangles = Array<uint16_t>::Of({0, 3, 2, 0, 1, 3});
}

}  // namespace kr::dapple2d
