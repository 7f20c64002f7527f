#include "platform/engine/rendering/textures/sprite.h"

#include "base/exception.h"
#include "base/members.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {

namespace {

std::array<Vector2, 4> CornersOf(Rect rect) {
  return {{{rect.xMin(), rect.yMax()}, rect.max(), rect.min(), {rect.xMax(), rect.yMin()}}};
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
  if (!texture) ThrowArgumentNull("texture");
  const bool fits = rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
                    rect.xMax() <= texture->width() && rect.yMax() <= texture->height();
  if (!fits) throw ArgumentException("The sprite's rectangle does not lie inside its texture.");
  if (!(pixelsPerUnit > 0)) throw ArgumentException("A sprite needs more than 0 pixels per unit.");

  Ref<Sprite> sprite = New<Sprite>();
  sprite->texture_ = texture;
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  sprite->pixelsPerUnit_ = pixelsPerUnit;
  sprite->border_ = border;
  return sprite;
}

Rect Sprite::uvRect() const {
  if (!texture_) return {0, 0, 1, 1};
  const Vector2 texel = texture_->texelSize();
  return Rect::From(Vector2::Scale(rect_.position(), texel), Vector2::Scale(rect_.size(), texel));
}

Bounds Sprite::bounds() const {
  const Rect rect = localRect();
  return Bounds::FromMinMax(Vector3::From(rect.min()), Vector3::From(rect.max()));
}

std::array<Vector2, 4> Sprite::vertices() const {
  return CornersOf(localRect());
}

std::array<Vector2, 4> Sprite::uv() const {
  return CornersOf(uvRect());
}

const Ref<Mesh>& Sprite::mesh() {
  if (!mesh_) mesh_ = Mesh::CreateQuad(localRect(), uvRect());
  return mesh_;
}

void Sprite::DropReferences() {
  mesh_ = nullptr;
  Super::DropReferences();
}

Rect Sprite::localRect() const {
  return Rect::From(-pivot() / pixelsPerUnit_, rect_.size() / pixelsPerUnit_);
}

}  // namespace kr
