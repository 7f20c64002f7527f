#pragma once

#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/ui/graphics/image.h"

namespace kr {

/// Shows sprites one after another on its object's image.
class ImageAnimation : public Extends<ImageAnimation, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ImageAnimation", Module::Framework);
  static void Reflect(MemberTable& members);

  void Awake() override { image_ = GetComponent<Image>(); }
  void Update() override;

  Array<Ref<Sprite>> sprites;
  int spritePerFrame = 6;  ///< How many frames each sprite stays.
  bool loop = true;
  bool destroyOnEnd = false;  ///< Its object, after the last sprite, even when it loops.

 private:
  Ref<Image> image_;
  int index_ = 0;
  int frame_ = 0;
};

}  // namespace kr
