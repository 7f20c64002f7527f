#include "platform/engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "base/members.h"
#include "platform/engine/math/math.h"

namespace kr {

namespace {

float Wrap(WrapMode mode, float time, float first, float last) {
  if (mode == WrapMode::Loop) return first + Math::Repeat(time - first, last - first);
  if (mode == WrapMode::PingPong) return first + Math::PingPong(time - first, last - first);
  return time;
}

float Slope(const Keyframe& from, const Keyframe& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

float Bezier(float a, float b, float c, float d, float t) {
  const float s = 1 - t;
  return s * s * (s * a + 3 * t * b) + t * t * (3 * s * c + t * d);
}

/// Where along a segment with these tangent reaches the fraction `elapsed` of its time is over.
float ParameterAt(float elapsed, float outReach, float inReach) {
  float low = 0;
  float high = 1;
  for (int step = 0; step < 24; ++step) {
    const float middle = (low + high) / 2;
    (Bezier(0, outReach, 1 - inReach, 1, middle) < elapsed ? low : high) = middle;
  }
  return low;
}

float Interpolate(const Keyframe& from, const Keyframe& to, float time) {
  if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;

  const bool outWeighted =
      from.weightedMode == WeightedMode::Out || from.weightedMode == WeightedMode::Both;
  const bool inWeighted =
      to.weightedMode == WeightedMode::In || to.weightedMode == WeightedMode::Both;
  const float outReach = outWeighted ? Math::Clamp01(from.outWeight) : 1 / 3.f;
  const float inReach = inWeighted ? Math::Clamp01(to.inWeight) : 1 / 3.f;

  const float span = to.time - from.time;
  const float elapsed = Math::InverseLerp(from.time, to.time, time);
  const float t = outWeighted || inWeighted ? ParameterAt(elapsed, outReach, inReach) : elapsed;
  const float rise = to.value - from.value;
  return from.value + Bezier(0, from.outTangent * span * outReach,
                             rise - to.inTangent * span * inReach, rise, t);
}

}  // namespace

void AnimationCurve::Reflect(MemberTable& members) {
  members.Field<&AnimationCurve::keys_>("keys");
  members.Field<&AnimationCurve::preWrapMode>("preWrapMode");
  members.Field<&AnimationCurve::postWrapMode>("postWrapMode");
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  Assign(std::move(keys));
}

Ref<AnimationCurve> AnimationCurve::Constant(float startTime, float endTime, float value) {
  return Linear(startTime, value, endTime, value);
}

Ref<AnimationCurve> AnimationCurve::Linear(float startTime, float startValue, float endTime,
                                           float endValue) {
  const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
  return New<AnimationCurve>(std::vector<Keyframe>{{startTime, startValue, slope, slope},
                                                   {endTime, endValue, slope, slope}});
}

Ref<AnimationCurve> AnimationCurve::EaseInOut(float startTime, float startValue, float endTime,
                                              float endValue) {
  return New<AnimationCurve>(std::vector<Keyframe>{{startTime, startValue}, {endTime, endValue}});
}

float AnimationCurve::Evaluate(float time) const {
  const std::span<const Keyframe> keys = view();
  if (keys.empty()) return 0;

  const float first = keys.front().time;
  const float last = keys.back().time;
  if (time < first) time = Wrap(preWrapMode, time, first, last);
  if (time > last) time = Wrap(postWrapMode, time, first, last);
  if (!(time > first)) return keys.front().value;
  if (!(time < last)) return keys.back().value;

  const auto next = std::partition_point(keys.begin() + 1, keys.end() - 1,
                                         [&](const Keyframe& key) { return key.time <= time; });
  return Interpolate(next[-1], *next, time);
}

void AnimationCurve::setKeys(const Array<Keyframe>& keys) {
  Assign(keys ? keys.ToVector() : std::vector<Keyframe>());
}

int AnimationCurve::AddKey(Keyframe key) {
  return InsertInto(CopyKeys(), key);
}

int AnimationCurve::AddSmoothKey(float time, float value) {
  const int index = AddKey({time, value});
  if (index < 0) return index;
  for (int i = std::max(index - 1, 0); i <= std::min(index + 1, length() - 1); ++i)
    SmoothTangents(i, 0);
  return index;
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
  std::vector<Keyframe> others = CopyKeys();
  others.erase(others.begin() + CheckIndex(index, others.size()));
  return InsertInto(std::move(others), key);
}

void AnimationCurve::RemoveKey(int index) {
  std::vector<Keyframe> keys = CopyKeys();
  keys.erase(keys.begin() + CheckIndex(index, keys.size()));
  Assign(std::move(keys));
}

void AnimationCurve::SmoothTangents(int index, float weight) {
  const Keyframe key = GetKey(index);
  if (length() < 2) return;
  const float before = index > 0 ? Slope(keys_[index - 1], key) : Slope(key, keys_[1]);
  const float after = index + 1 < length() ? Slope(key, keys_[index + 1]) : before;
  keys_[index].inTangent = keys_[index].outTangent = Math::Lerp(before, after, (weight + 1) / 2);
}

void AnimationCurve::Assign(std::vector<Keyframe> keys) {
  std::erase_if(keys, [](const Keyframe& key) { return std::isnan(key.time); });
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  keys_ = Array<Keyframe>::Of(keys);
}

int AnimationCurve::InsertInto(std::vector<Keyframe> keys, Keyframe key) {
  const auto place = std::find_if(keys.begin(), keys.end(),
                                  [&](const Keyframe& other) { return other.time >= key.time; });
  if (std::isnan(key.time) || (place != keys.end() && place->time == key.time)) return -1;
  const auto index = static_cast<int>(place - keys.begin());
  keys.insert(place, key);
  keys_ = Array<Keyframe>::Of(keys);
  return index;
}

}  // namespace kr

namespace kr {

void AnimationCurve::CopyFrom(const AnimationCurve& other) {
  if (&other == this) return;
  Assign(other.CopyKeys());
  preWrapMode = other.preWrapMode;
  postWrapMode = other.postWrapMode;
}

bool AnimationCurve::Equals(const AnimationCurve* other) const {
  if (!other) return false;
  const std::span<const Keyframe> mine = view();
  const std::span<const Keyframe> theirs = other->view();
  return preWrapMode == other->preWrapMode && postWrapMode == other->postWrapMode &&
         std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end());
}

int AnimationCurve::GetHashCode() const {
  size_t hash = std::hash<int>()(length());
  for (const Keyframe& key : view()) {
    for (const float part : {key.time, key.value, key.inTangent, key.outTangent})
      hash = hash * 31 + std::hash<float>()(part);
  }
  return static_cast<int>(hash);
}

}  // namespace kr
