#include "platform/engine/rendering/components/sprite_renderer.h"

#include "base/members.h"
#include "platform/engine/scene/transform.h"

namespace kr {

void SpriteRenderer::Reflect(MemberTable& members) {
  members.Field<&SpriteRenderer::sprite>("sprite");
  members.Field<&SpriteRenderer::color>("color");
  members.Field<&SpriteRenderer::flipX>("flipX");
  members.Field<&SpriteRenderer::flipY>("flipY");
  members.Field<&SpriteRenderer::drawMode>("drawMode");
  members.Field<&SpriteRenderer::maskInteraction>("maskInteraction");
  members.Field<&SpriteRenderer::spriteSortPoint>("spriteSortPoint");
}

Vector2 SpriteRenderer::size() const {
  if (drawMode != SpriteDrawMode::Simple && size_) return *size_;
  if (!sprite) return {};
  const Vector3 size = sprite->bounds().size();
  return {size.x, size.y};
}

Bounds SpriteRenderer::ownLocalBounds() const {
  return sprite ? TransformBounds(flip(), sprite->bounds()) : Bounds();
}

void SpriteRenderer::AddDraws(DrawList& draws) {
  if (!sprite) return;
  DrawItem item = MakeDraw(sprite->mesh(), transform()->localToWorldMatrix());
  if (flipX || flipY) item.matrix = item.matrix * flip();
  item.texture = sprite->texture();
  item.tint = color;
  draws.Add(std::move(item));
}

}  // namespace kr
