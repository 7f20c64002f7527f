/*
 * Lists the fields of the per-state sprites and triggers in a member table, each under a fixed
 * name. SpriteState has no entry for the normal state, whereas AnimationTriggers names a trigger
 * for that one too.
 */
#include "platform/engine/ui/widgets/selectable_look.h"

#include "base/members.h"
#include "platform/engine/rendering/textures/sprite.h"

namespace kr {

void SpriteState::Reflect(MemberTable& members) {
  members.Field<&SpriteState::hovered>("hovered");
  members.Field<&SpriteState::pressed>("pressed");
  members.Field<&SpriteState::selected>("selected");
  members.Field<&SpriteState::disabled>("disabled");
}

void AnimationTriggers::Reflect(MemberTable& members) {
  members.Field<&AnimationTriggers::normal>("normal");
  members.Field<&AnimationTriggers::hovered>("hovered");
  members.Field<&AnimationTriggers::pressed>("pressed");
  members.Field<&AnimationTriggers::selected>("selected");
  members.Field<&AnimationTriggers::disabled>("disabled");
}

}  // namespace kr
