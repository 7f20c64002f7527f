/*
 * Null-tolerant shortcuts for anchors, alpha and pivots of UI graphics; only PivotAlignWithSprite
 * needs an object that is not null.
 */
#include "framework/components/ui/ui_extension.h"

#include "platform/engine/rendering/textures/sprite.h"

namespace kr {

void UIExtension::AutoAnchor(const Ref<RectTransform>& rect) {
  if (rect) rect->SetAnchors(Vector2::zero(), Vector2::one());
}

void UIExtension::SetAlpha(const Ref<Graphic>& graphic, float alpha) {
  if (!graphic) return;
  Color color = graphic->color();
  color.a = alpha;
  graphic->setColor(color);
}

void UIExtension::PivotAlignWithSprite(const Ref<Image>& image) {
  const Ref<Sprite> sprite = image->sprite();
  if (!sprite) return;
  const Vector2 pivot = sprite->pivot();
  // A sprite's pivot is in pixels, a rect's is a fraction: 16 in a sprite 64 wide gives 0.25.
  image->rectTransform()->setPivot(
      {pivot.x / sprite->rect().width, pivot.y / sprite->rect().height});
}

}  // namespace kr
