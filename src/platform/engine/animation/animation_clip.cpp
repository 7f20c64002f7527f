#include "platform/engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "base/members.h"
#include "platform/engine/animation/pose.h"
#include "platform/engine/math/math.h"
#include "platform/engine/scene/transform.h"

namespace kr {
namespace {

float Fold(float time, float length, WrapMode mode) {
  if (mode == WrapMode::Loop) return Math::Repeat(time, length);
  if (mode == WrapMode::PingPong) return Math::PingPong(time, length);
  return Math::Clamp(time, 0.0f, length);
}

/// The first moment from `from` on at which a player passes the clip's time `at`.
float NextPass(float at, float from, float length, WrapMode mode) {
  const auto every = [&](float first, float period) {
    return first + period * std::max(0.0f, std::ceil((from - first) / period));
  };
  if (length <= 0) return at;
  if (mode == WrapMode::Loop) return every(at, length);
  if (mode == WrapMode::PingPong)
    return std::min(every(at, 2 * length), every(2 * length - at, 2 * length));
  return at;
}

}  // namespace

void AnimationClip::Reflect(MemberTable& members) {
  members.Field<&AnimationClip::frameRate>("frameRate");
  members.Field<&AnimationClip::minimumLength>("minimumLength");
  members.Field<&AnimationClip::wrapMode>("wrapMode");
  members.Field<&AnimationClip::tracks_>("tracks");
  members.Field<&AnimationClip::events_>("events");
}

void AnimationClip::Track::Reflect(MemberTable& members) {
  members.Field<&Track::path>("path");
  members.Field<&Track::component>("component");
  members.Field<&Track::property>("property");
  members.Field<&Track::curve>("curve");
}

float AnimationClip::length() const {
  float longest = std::max(0.0f, minimumLength);
  for (const Track& track : tracks_) {
    if (track.curve && track.curve->length() > 0)
      longest = std::max(longest, track.curve->view().back().time);
  }
  for (const Ref<AnimationEvent>& event : events_) {
    if (event) longest = std::max(longest, event->time);
  }
  return longest;
}

bool AnimationClip::isLooping() const {
  return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong;
}

void AnimationClip::SetCurve(const String& path, const Type& componentType, const String& property,
                             const Ref<AnimationCurve>& curve) {
  const Track added = {path.text(), componentType.fullName(), property.value(), curve};
  tracks_->RemoveAll([&](const Track& track) {
    return track.path == added.path && track.component == added.component &&
           track.property == property;
  });
  if (curve) tracks_->Add(added);
}

bool AnimationClip::hasRootCurves() const {
  return tracks_->Exists([](const Track& track) {
    return track.path.text().empty() && track.component == TypeOf<Transform>().fullName() &&
           (track.property.text().starts_with("localPosition") ||
            track.property.text().starts_with("localEulerAngles") ||
            track.property.text().starts_with("localRotation"));
  });
}

void AnimationClip::AddEvent(const Ref<AnimationEvent>& event) {
  if (!event) ThrowArgumentNull("event");
  events_->Add(event);
}

Array<Ref<AnimationEvent>> AnimationClip::events() const {
  return events_->ToArray();
}

void AnimationClip::setEvents(const Array<Ref<AnimationEvent>>& events) {
  RequireAlive();
  events_ = List<Ref<AnimationEvent>>::Of(events.ToVector());
}

void AnimationClip::Sample(const GameObject& object, float time) const {
  Pose pose;
  AddTo(pose, object, time, wrapMode, 1);
  pose.Apply();
}

void AnimationClip::AddTo(Pose& pose, const GameObject& object, float time, WrapMode mode,
                          float weight) const {
  const float folded = Fold(time, length(), mode);
  for (const Track& track : tracks_) {
    const Ref<Transform> target = object.transform()->Find(track.path);
    const Type* type = Type::Find(track.component);
    if (!target || !type || !track.curve) continue;
    const Ref<Component> component =
        FindComponent(target->sceneObject(), *type, SearchScope::Self, true);
    pose.Add(component, track.property, track.curve->Evaluate(folded), weight);
  }
}

void AnimationClip::SendEvents(const Ref<GameObject>& object, float from, float to,
                               WrapMode mode) const {
  const float total = length();
  std::vector<std::pair<float, Ref<AnimationEvent>>> due;
  for (const Ref<AnimationEvent>& event : events_) {
    const float moment = event ? NextPass(event->time, from, total, mode) : to;
    if (moment >= from && moment < to) due.emplace_back(moment, event);
  }
  std::stable_sort(due.begin(), due.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [moment, event] : due) {
    if (object) event->Send(*object);
  }
}

}  // namespace kr
