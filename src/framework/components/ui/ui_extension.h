#pragma once

#include "platform/engine/ui/graphics/image.h"

namespace kr {

struct UIExtension {
  static constexpr TypeDecl kType = DeclareStaticClass("UIExtension", Module::Framework);

  /// Anchors it to its parent's corners. Ignores null.
  static void AutoAnchor(const Ref<RectTransform>& rect);
  /// Ignores null.
  static void SetAlpha(const Ref<Graphic>& graphic, float alpha);
  /// Gives the image its sprite's pivot, if it has a sprite.
  static void PivotAlignWithSprite(const Ref<Image>& image);
};

}  // namespace kr
