/*
 * Counts updates and changes the sprite each time spritePerFrame of them have passed; after the
 * last sprite it wraps round, stops or destroys the object.
 */
#include "framework/components/ui/image_animation.h"

#include "base/members.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

void ImageAnimation::Reflect(MemberTable& members) {
  members.Field<&ImageAnimation::sprites>("sprites");
  members.Field<&ImageAnimation::spritePerFrame>("spritePerFrame");
  members.Field<&ImageAnimation::loop>("loop");
  members.Field<&ImageAnimation::destroyOnEnd>("destroyOnEnd");
}

void ImageAnimation::Update() {
  // Without a loop the index rests at the length, which leaves the last sprite showing.
  if (!loop && index_ == sprites.length()) return;
  if (++frame_ < spritePerFrame) return;
  image_->setSprite(sprites[index_]);
  frame_ = 0;
  if (++index_ < sprites.length()) return;
  if (loop) index_ = 0;
  if (destroyOnEnd) Destroy(gameObject());
}

}  // namespace kr
