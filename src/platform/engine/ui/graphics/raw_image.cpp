/*
 * Draws one quad over the graphic's whole rectangle, with uvRect_ choosing the part of the texture
 * that fills it.
 */
#include "platform/engine/ui/graphics/raw_image.h"

#include "base/members.h"
#include "platform/engine/rendering/textures/texture.h"

namespace kr {

void RawImage::Reflect(MemberTable& members) {
  members.Field<&RawImage::texture_>("texture");
  members.Field<&RawImage::uvRect_>("uvRect");
}

void RawImage::setTexture(const Ref<Texture>& texture) {
  if (Change(texture_, texture)) SetMaterialDirty();
}

void RawImage::SetNativeSize() {
  if (!texture_) return;
  // A texture of 256 by 128 with a uvRect_ 0.5 wide and 1 high gives 128 by 128.
  rectTransform()->setSize(
      {texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
}

void RawImage::FillMesh(VertexBuilder& mesh) {
  mesh.AddRect(rect(), uvRect_, Color32::From(color()));
}

}  // namespace kr
