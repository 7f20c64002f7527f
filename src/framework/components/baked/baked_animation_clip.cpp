/*
 * Registers a baked clip's frames and timing by name; 30 frames at 15 fps make a clip of 2
 * seconds.
 */
#include "framework/components/baked/baked_animation_clip.h"

#include "base/members.h"

namespace kr {

void BakedAnimationClip::Reflect(MemberTable& members) {
  members.Field<&BakedAnimationClip::clipName>("clipName");
  members.Field<&BakedAnimationClip::frames>("frames");
  members.Field<&BakedAnimationClip::fps>("fps");
  members.Field<&BakedAnimationClip::speed>("speed");
  members.Field<&BakedAnimationClip::loop>("loop");
}

}  // namespace kr
