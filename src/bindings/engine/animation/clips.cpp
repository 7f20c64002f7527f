#include "bindings/wrap/rows.h"
#include "platform/engine/animation/avatar.h"
#include "platform/engine/animation/clip_player.h"

namespace kr {
namespace {

void Describe(Wrap<Motion>& w) {
  w.Property<&Motion::length>("length");
  w.Property<&Motion::isLooping>("isLooping");
}

void Describe(Wrap<AnimationEvent>& w) {
  w.Constructor<>();
  w.AutoProperty<&AnimationEvent::time>("time");
  w.AutoProperty<&AnimationEvent::methodName>("methodName");
  w.AutoProperty<&AnimationEvent::stringParameter>("stringParameter");
  w.AutoProperty<&AnimationEvent::floatParameter>("floatParameter");
  w.AutoProperty<&AnimationEvent::intParameter>("intParameter");
  w.AutoProperty<&AnimationEvent::objectParameter>("objectParameter");
  w.AutoProperty<&AnimationEvent::methodName>("functionName");
  w.Property<&AnimationEvent::isFiredByLegacy>("isFiredByLegacy");
  w.Property<&AnimationEvent::isFiredByAnimator>("isFiredByAnimator");
  w.Property("animationState",
             [](AnimationEvent& self) { return Cast<AnimationState>(self.animationState()); });
  w.Property<&AnimationEvent::animatorStateInfo>("animatorStateInfo");
  w.Property<&AnimationEvent::animatorClipInfo>("animatorClipInfo");
}

void Describe(Wrap<AnimationClip>& w) {
  w.Constructor<>();
  w.Method<&AnimationClip::SetCurve>("SetCurve(path, componentType, property, curve)");
  w.Method<&AnimationClip::ClearCurves>("ClearCurves");
  w.Method<&AnimationClip::AddEvent>("AddEvent(animationEvent)");
  w.Method<&AnimationClip::Sample>("Sample(gameObject, time)");
  w.Method<&AnimationClip::Sample>("SampleAnimation(gameObject, time)");
  w.Method<&AnimationClip::EnsureQuaternionContinuity>("EnsureQuaternionContinuity");
  w.Property<&AnimationClip::hasRootCurves>("hasRootCurves");
  w.Property<&AnimationClip::hasRootCurves>("hasMotionCurves");
  w.Property<&AnimationClip::hasRootCurves>("hasGenericRootTransform");
  w.Property<&AnimationClip::hasFloatCurves>("hasMotionFloatCurves");
  // No clip here carries the muscle curves of a humanoid.
  w.Property("humanMotion", [](AnimationClip&) { return false; });
  w.AutoProperty<&AnimationClip::legacy>("legacy");
  w.AutoProperty<&AnimationClip::localBounds>("localBounds");
  w.Property<&AnimationClip::events, &AnimationClip::setEvents>("events");
  w.Property<&AnimationClip::empty>("empty");
  w.AutoProperty<&AnimationClip::frameRate>("frameRate");
  w.AutoProperty<&AnimationClip::minimumLength>("minimumLength");
  w.AutoProperty<&AnimationClip::wrapMode>("wrapMode");
}

void Describe(Wrap<AnimationState>& w) {
  w.AutoProperty<&AnimationState::name>("name");
  w.Property<&AnimationState::clip>("clip");
  w.Property<&AnimationState::length>("length");
  w.Property<&AnimationState::normalizedTime, &AnimationState::setNormalizedTime>("normalizedTime");
  w.Property<&AnimationState::normalizedSpeed, &AnimationState::setNormalizedSpeed>(
      "normalizedSpeed");
  w.AutoProperty<&AnimationState::wrapMode>("wrapMode");
  w.AutoProperty<&AnimationState::enabled>("enabled");
  w.AutoProperty<&AnimationState::time>("time");
  w.AutoProperty<&AnimationState::speed>("speed");
  w.AutoProperty<&AnimationState::weight>("weight");
  w.AutoProperty<&AnimationState::layer>("layer");
  w.AutoProperty<&AnimationState::blendMode>("blendMode");
  w.Method<&AnimationState::AddMixingTransform>("AddMixingTransform(mix, recursive)");
  w.Method("AddMixingTransform(mix)",
           [](AnimationState& self, const Ref<Transform>& mix) { self.AddMixingTransform(mix); });
  w.Method<&AnimationState::RemoveMixingTransform>("RemoveMixingTransform(mix)");
}

void Describe(Wrap<ClipPlayer>& w) {
  w.Constructor<>();
  w.Method<Overload<const Ref<AnimationClip>&, const String&>(&ClipPlayer::AddClip)>(
      "AddClip(added, name)");
  w.Method("AddClip(added, name, firstFrame, lastFrame)",
           [](ClipPlayer& self, const Ref<AnimationClip>& clip, const String& name, int firstFrame,
              int lastFrame) { self.AddClip(clip, name, firstFrame, lastFrame); });
  w.Method<Overload<const Ref<AnimationClip>&, const String&, int, int, bool>(
      &ClipPlayer::AddClip)>("AddClip(added, name, firstFrame, lastFrame, addLoopFrame)");
  w.Method("GetClipCount", [](ClipPlayer& self) { return self.clipCount(); });
  w.Method<&ClipPlayer::SyncLayer>("SyncLayer(layer)");
  w.Property<&ClipPlayer::AllStates>("states");
  w.AutoProperty<&ClipPlayer::animatePhysics>("animatePhysics");
  w.AutoProperty<&ClipPlayer::cullingType>("cullingType");
  w.AutoProperty<&ClipPlayer::localBounds>("localBounds");
  w.Method<&ClipPlayer::RemoveClip>("RemoveClip(name)");
  w.Method("Play(name)", [](ClipPlayer& self, const String& name) { return self.Play(name); });
  w.Method("Play", [](ClipPlayer& self) { return self.Play(); });
  w.Method<Overload<const String&, PlayMode>(&ClipPlayer::Play)>("Play(name, mode)");
  w.Method<Overload<PlayMode>(&ClipPlayer::Play)>("Play(mode)");
  w.Method("CrossFade(name, seconds)", [](ClipPlayer& self, const String& name, float seconds) {
    return self.CrossFade(name, seconds);
  });
  w.Method("CrossFade(name)",
           [](ClipPlayer& self, const String& name) { return self.CrossFade(name); });
  w.Method<&ClipPlayer::CrossFade>("CrossFade(name, seconds, mode)");
  w.Method("CrossFadeQueued(name, seconds)",
           [](ClipPlayer& self, const String& name, float seconds) {
             return self.CrossFadeQueued(name, seconds);
           });
  w.Method("CrossFadeQueued(name)",
           [](ClipPlayer& self, const String& name) { return self.CrossFadeQueued(name); });
  w.Method("CrossFadeQueued(name, seconds, queue)",
           [](ClipPlayer& self, const String& name, float seconds, QueueMode queue) {
             return self.CrossFadeQueued(name, seconds, queue);
           });
  w.Method<&ClipPlayer::CrossFadeQueued>("CrossFadeQueued(name, seconds, queue, mode)");
  w.Method("PlayQueued(name)",
           [](ClipPlayer& self, const String& name) { return self.PlayQueued(name); });
  w.Method("PlayQueued(name, queue)", [](ClipPlayer& self, const String& name, QueueMode queue) {
    return self.PlayQueued(name, queue);
  });
  w.Method<&ClipPlayer::PlayQueued>("PlayQueued(name, queue, mode)");
  w.Method<&ClipPlayer::Blend>("Blend(name, weight, seconds)");
  w.Method("Blend(name)", [](ClipPlayer& self, const String& name) { return self.Blend(name); });
  w.Method("Blend(name, weight)", [](ClipPlayer& self, const String& name, float weight) {
    return self.Blend(name, weight);
  });
  w.Method<Overload<>(&ClipPlayer::Stop)>("Stop");
  w.Method<Overload<const String&>(&ClipPlayer::Stop)>("Stop(name)");
  w.Method<Overload<>(&ClipPlayer::Rewind)>("Rewind");
  w.Method<Overload<const String&>(&ClipPlayer::Rewind)>("Rewind(name)");
  w.Method<&ClipPlayer::GetClip>("GetClip(name)");
  w.Method<&ClipPlayer::IsPlaying>("IsPlaying(name)");
  w.Method<&ClipPlayer::Sample>("Sample");
  w.Property<&ClipPlayer::clipCount>("clipCount");
  w.Property<&ClipPlayer::isPlaying>("isPlaying");
  w.AutoProperty<&ClipPlayer::clip>("clip");
  w.AutoProperty<&ClipPlayer::playAutomatically>("playAutomatically");
  w.Property<&ClipPlayer::wrapMode, &ClipPlayer::setWrapMode>("wrapMode");
  w.Indexer<&ClipPlayer::GetState>("[name]");
}

void Describe(Wrap<HumanLimit>& w) {
  w.AutoProperty<&HumanLimit::min>("min");
  w.AutoProperty<&HumanLimit::max>("max");
  w.AutoProperty<&HumanLimit::center>("center");
  w.AutoProperty<&HumanLimit::axisLength>("axisLength");
  w.HiddenFields<&HumanLimit::defaultValuesFlag>();
  w.Property<&HumanLimit::useDefaultValues, &HumanLimit::setUseDefaultValues>("useDefaultValues");
}

void Describe(Wrap<HumanBone>& w) {
  w.Field<&HumanBone::boneName>("boneName");
  w.Field<&HumanBone::role>("role");
  w.Field<&HumanBone::limit>("limit");
}

void Describe(Wrap<SkeletonBone>& w) {
  w.Field<&SkeletonBone::name>("name");
  w.Field<&SkeletonBone::position>("position");
  w.Field<&SkeletonBone::rotation>("rotation");
  w.Field<&SkeletonBone::scale>("scale");
}

void Describe(Wrap<HumanDescription>& w) {
  w.Field<&HumanDescription::humanBones>("humanBones");
  w.Field<&HumanDescription::skeletonBones>("skeletonBones");
  w.Field<&HumanDescription::upperArmTwist>("upperArmTwist");
  w.Field<&HumanDescription::lowerArmTwist>("lowerArmTwist");
  w.Field<&HumanDescription::upperLegTwist>("upperLegTwist");
  w.Field<&HumanDescription::lowerLegTwist>("lowerLegTwist");
  w.Field<&HumanDescription::armStretch>("armStretch");
  w.Field<&HumanDescription::legStretch>("legStretch");
  w.Field<&HumanDescription::feetSpacing>("feetSpacing");
  w.Field<&HumanDescription::hasTranslationDoF>("hasTranslationDoF");
}

void Describe(Wrap<Avatar>& w) {
  w.Property<&Avatar::isHuman>("isHuman");
  w.Property<&Avatar::isValid>("isValid");
  w.Property<&Avatar::description>("description");
  w.Property<&Avatar::description>("humanDescription");
}

}  // namespace

void AddClipRows(Rows& rows) {
  rows.Add<Motion>(Describe);
  rows.Add<AnimationEvent>(Describe);
  rows.Add<AnimationClip>(Describe);
  rows.Add<AnimationState>(Describe);
  rows.Add<ClipPlayer>(Describe);
  rows.Add<HumanLimit>(Describe);
  rows.Add<HumanBone>(Describe);
  rows.Add<SkeletonBone>(Describe);
  rows.Add<HumanDescription>(Describe);
  rows.Add<Avatar>(Describe);
}

}  // namespace kr
