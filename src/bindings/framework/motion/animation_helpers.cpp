#include "bindings/invokers/typed_invoker.h"
#include "framework/components/animation/animation_event_listener.h"
#include "framework/components/animation/animation_helper.h"
#include "framework/components/animation/animation_speed_setter.h"
#include "framework/components/animation/animator_random_player.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/scene/game_object.h"

namespace kr {
namespace {

void Describe(Wrap<AnimationEventListener>& w) {
  w.Constructor<>();
  w.Static<&AnimationEventListener::Get>("Get(go, addNew)", 3368500732);
  w.Field<&AnimationEventListener::onVoidFrame>("onVoidFrame", 247521590);
  w.Field<&AnimationEventListener::onFloatFrame>("onFloatFrame", 2647465295);
  w.Field<&AnimationEventListener::onIntFrame>("onIntFrame", 3805980617);
  w.Field<&AnimationEventListener::onStringFrame>("onStringFrame", 1392684597);
  w.Field<&AnimationEventListener::onObjectFrame>("onObjectFrame", 277363110);
}

void Describe(Wrap<AnimationHelper>& w) {
  w.Constructor<>();
  w.Method<&AnimationHelper::OnEnable>("OnEnable", 694626709);
  w.Field<&AnimationHelper::states>("states", 1508424589);
  w.Field<&AnimationHelper::delayTime>("delayTime");
}

void Describe(Wrap<AnimationSpeedSetter::AnimationSpeedGroup>& w) {
  w.Constructor<>();
  w.Field<&AnimationSpeedSetter::AnimationSpeedGroup::state>("state");
  w.Field<&AnimationSpeedSetter::AnimationSpeedGroup::fps>("fps");
}

void Describe(Wrap<AnimationSpeedSetter>& w) {
  w.Constructor<>();
  w.Field<&AnimationSpeedSetter::groups>("groups", 2684772711);
  w.Field<&AnimationSpeedSetter::ani>("ani", 2161077587);
}

void Describe(Wrap<AnimatorRandomPlayer>& w) {
  w.Constructor<>();
  w.Field<&AnimatorRandomPlayer::anis>("anis", 3753918498);
  w.Field<&AnimatorRandomPlayer::stateNames>("stateNames", 1508424589);
}

}  // namespace

void AddAnimationHelperRows(Rows& rows) {
  rows.Add<AnimationEventListener>(Describe);
  rows.Add<AnimationHelper>(Describe);
  rows.Add<AnimationSpeedSetter::AnimationSpeedGroup>(Describe);
  rows.Add<AnimationSpeedSetter>(Describe);
  rows.Add<AnimatorRandomPlayer>(Describe);
  AddDelegate<AnimationEventListener::VoidFrameEventDelegate>(rows);
  AddDelegate<AnimationEventListener::FloatFrameEventDelegate>(rows, "(value)");
  AddDelegate<AnimationEventListener::IntFrameEventDelegate>(rows, "(value)");
  AddDelegate<AnimationEventListener::StringFrameEventDelegate>(rows, "(value)", 1401795627);
  AddDelegate<AnimationEventListener::ObjectFrameEventDelegate>(rows, "(value)", 68479050);
}

}  // namespace kr
