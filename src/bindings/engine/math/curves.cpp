#include "bindings/wrap/rows.h"
#include "platform/engine/math/animation_curve.h"
#include "platform/engine/math/gradient.h"
#include "platform/engine/math/rect_offset.h"

namespace kr {

namespace {

void Describe(Wrap<Keyframe>& w) {
  w.AutoProperty<&Keyframe::time>("time");
  w.AutoProperty<&Keyframe::value>("value");
  w.AutoProperty<&Keyframe::inTangent>("inTangent");
  w.AutoProperty<&Keyframe::outTangent>("outTangent");
  w.AutoProperty<&Keyframe::weightedMode>("weightedMode");
  w.AutoProperty<&Keyframe::inWeight>("inWeight");
  w.AutoProperty<&Keyframe::outWeight>("outWeight");
}

void Describe(Wrap<AnimationCurve>& w) {
  w.Constructor<std::vector<Keyframe>>("(keys)");
  w.Constructor<>();
  w.Method<&AnimationCurve::Evaluate>("Evaluate(time)");
  w.Method<&AnimationCurve::AddKey>("AddKey(key)");
  w.Method<&AnimationCurve::AddSmoothKey>("AddKey(time, value)");
  w.Method<&AnimationCurve::MoveKey>("MoveKey(index, key)");
  w.Method<&AnimationCurve::RemoveKey>("RemoveKey(index)");
  w.Method<&AnimationCurve::SmoothTangents>("SmoothTangents(index, weight)");
  w.Method<&AnimationCurve::ClearKeys>("ClearKeys");
  w.Method<&AnimationCurve::CopyFrom>("CopyFrom(other)");
  w.Method("Equals(other)", [](const AnimationCurve& self, const Ref<Object>& other) {
    return self.Equals(Cast<AnimationCurve>(other).get());
  });
  w.Method("Equals(other)", [](const AnimationCurve& self, const Ref<AnimationCurve>& other) {
    return self.Equals(other.get());
  });
  w.Method<&AnimationCurve::GetHashCode>("GetHashCode");
  w.Static<&AnimationCurve::Constant>("Constant(startTime, endTime, value)");
  w.Static<&AnimationCurve::Linear>("Linear(startTime, startValue, endTime, endValue)");
  w.Static<&AnimationCurve::EaseInOut>("EaseInOut(startTime, startValue, endTime, endValue)");
  w.Property<&AnimationCurve::keys, &AnimationCurve::setKeys>("keys");
  w.Property<&AnimationCurve::length>("length");
  w.AutoProperty<&AnimationCurve::preWrapMode>("preWrapMode");
  w.AutoProperty<&AnimationCurve::postWrapMode>("postWrapMode");
  w.Indexer<&AnimationCurve::GetKey>("[index]");
}

void Describe(Wrap<GradientColorKey>& w) {
  w.Field<&GradientColorKey::color>("color");
  w.Field<&GradientColorKey::time>("time");
}

void Describe(Wrap<GradientAlphaKey>& w) {
  w.Field<&GradientAlphaKey::alpha>("alpha");
  w.Field<&GradientAlphaKey::time>("time");
}

void Describe(Wrap<Gradient>& w) {
  w.Constructor<>();
  w.Constructor<Color, Color>("(from, to)");
  w.Method<&Gradient::Evaluate>("Evaluate(time)");
  w.Method<&Gradient::SetKeys>("SetKeys(colors, alphas)");
  w.Method("Equals(other)",
           [](const Gradient& self, const Ref<Object>& other) { return self.Equals(other.get()); });
  w.Method("Equals(other)", [](const Gradient& self, const Ref<Gradient>& other) {
    return self.Equals(other.get());
  });
  w.Method<&Gradient::GetHashCode>("GetHashCode");
  w.Property<&Gradient::colorKeys, &Gradient::setColorKeys>("colorKeys");
  w.Property<&Gradient::alphaKeys, &Gradient::setAlphaKeys>("alphaKeys");
  w.AutoProperty<&Gradient::mode>("mode");
}

void Describe(Wrap<RectOffset>& w) {
  w.Constructor<>();
  w.Constructor<int, int, int, int>("(left, right, top, bottom)");
  w.Method<&RectOffset::Add>("Add(rect)");
  w.Method<&RectOffset::Remove>("Remove(rect)");
  w.Method<&RectOffset::ToString>("ToString");
  w.AutoProperty<&RectOffset::left>("left");
  w.AutoProperty<&RectOffset::right>("right");
  w.AutoProperty<&RectOffset::top>("top");
  w.AutoProperty<&RectOffset::bottom>("bottom");
  w.Property<&RectOffset::horizontal>("horizontal");
  w.Property<&RectOffset::vertical>("vertical");
}

}  // namespace

void AddCurveRows(Rows& rows) {
  rows.Add<Keyframe>(Describe);
  rows.Add<AnimationCurve>(Describe);
  rows.Add<GradientColorKey>(Describe);
  rows.Add<GradientAlphaKey>(Describe);
  rows.Add<Gradient>(Describe);
  rows.Add<RectOffset>(Describe);
}

}  // namespace kr
