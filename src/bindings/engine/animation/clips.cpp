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
}

void Describe(Wrap<AnimationClip>& w) {
  w.Constructor<>();
  w.Method<&AnimationClip::SetCurve>("SetCurve");
  w.Method<&AnimationClip::ClearCurves>("ClearCurves");
  w.Method<&AnimationClip::AddEvent>("AddEvent");
  w.Method<&AnimationClip::Sample>("Sample");
  w.Property<&AnimationClip::events, &AnimationClip::setEvents>("events");
  w.Property<&AnimationClip::empty>("empty");
  w.AutoProperty<&AnimationClip::frameRate>("frameRate");
  w.AutoProperty<&AnimationClip::minimumLength>("minimumLength");
  w.AutoProperty<&AnimationClip::wrapMode>("wrapMode");
}

void Describe(Wrap<AnimationState>& w) {
  w.Property<&AnimationState::name>("name");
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
}

void Describe(Wrap<ClipPlayer>& w) {
  w.Constructor<>();
  w.Method<&ClipPlayer::AddClip>("AddClip");
  w.Method<&ClipPlayer::RemoveClip>("RemoveClip");
  w.Method<Overload<const String&>(&ClipPlayer::Play)>("Play");
  w.Method<Overload<>(&ClipPlayer::Play)>("Play");
  w.Method<&ClipPlayer::CrossFade>("CrossFade");
  w.Method("CrossFade", [](ClipPlayer& self, const String& name) { return self.CrossFade(name); });
  w.Method<&ClipPlayer::CrossFadeQueued>("CrossFadeQueued");
  w.Method<&ClipPlayer::PlayQueued>("PlayQueued");
  w.Method<&ClipPlayer::Blend>("Blend");
  w.Method("Blend", [](ClipPlayer& self, const String& name) { return self.Blend(name); });
  w.Method("Blend", [](ClipPlayer& self, const String& name, float weight) {
    return self.Blend(name, weight);
  });
  w.Method<Overload<>(&ClipPlayer::Stop)>("Stop");
  w.Method<Overload<const String&>(&ClipPlayer::Stop)>("Stop");
  w.Method<Overload<>(&ClipPlayer::Rewind)>("Rewind");
  w.Method<Overload<const String&>(&ClipPlayer::Rewind)>("Rewind");
  w.Method<&ClipPlayer::GetClip>("GetClip");
  w.Method<&ClipPlayer::IsPlaying>("IsPlaying");
  w.Method<&ClipPlayer::Sample>("Sample");
  w.Property<&ClipPlayer::clipCount>("clipCount");
  w.Property<&ClipPlayer::isPlaying>("isPlaying");
  w.AutoProperty<&ClipPlayer::clip>("clip");
  w.AutoProperty<&ClipPlayer::playAutomatically>("playAutomatically");
  w.Property<&ClipPlayer::wrapMode, &ClipPlayer::setWrapMode>("wrapMode");
  w.Indexer<&ClipPlayer::GetState>();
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
  w.Property<&Avatar::description>("description");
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
