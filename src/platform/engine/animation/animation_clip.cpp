#include "platform/engine/animation/animation_clip.h"

#include <algorithm>
#include <array>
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
                          float weight, const ClipMixing& mixing) const {
  const float folded = Fold(time, length(), mode);
  for (const Track& track : tracks_) {
    const Ref<Transform> target = object.transform()->Find(track.path);
    const Type* type = Type::Find(track.component);
    if (!target || !type || !track.curve || !Covers(mixing.only, target)) continue;
    const Ref<Component> component =
        FindComponent(target->sceneObject(), *type, SearchScope::Self, true);
    const float value = track.curve->Evaluate(folded);
    if (!mixing.additive) {
      pose.Add(component, track.property, value, weight);
    } else if (track.curve->length() > 0) {
      const float first = track.curve->Evaluate(track.curve->view().front().time);
      pose.AddChange(component, track.property, value - first, weight);
    }
  }
}

Ref<AnimationClip> AnimationClip::Excerpt(float from, float to, bool loopFrame) const {
  if (!(from <= to)) throw ArgumentException("An excerpt must not end before it starts.");
  const auto excerpt = New<AnimationClip>();
  excerpt->frameRate = frameRate;
  excerpt->wrapMode = wrapMode;
  const float end = to - from;
  for (const Track& track : tracks_) {
    if (!track.curve) continue;
    std::vector<Keyframe> keys = {{0, track.curve->Evaluate(from)}};
    for (Keyframe key : track.curve->view()) {
      if (!(key.time > from && key.time < to)) continue;
      key.time -= from;
      keys.push_back(key);
    }
    if (end > 0) keys.push_back({end, track.curve->Evaluate(to)});
    if (loopFrame && frameRate > 0) keys.push_back({end + 1 / frameRate, keys.front().value});
    excerpt->tracks_->Add(
        {track.path, track.component, track.property, New<AnimationCurve>(std::move(keys))});
  }
  for (const Ref<AnimationEvent>& event : events_) {
    if (!event || event->time < from || event->time > to) continue;
    const Ref<AnimationEvent> moved = event->Unsent();
    moved->time -= from;
    excerpt->events_->Add(moved);
  }
  excerpt->minimumLength = end;
  return excerpt;
}

void AnimationClip::EnsureQuaternionContinuity() {
  for (const Track& x : tracks_) {
    if (x.property != "localRotation.x" || !x.curve) continue;
    std::array<Ref<AnimationCurve>, 4> parts = {x.curve};
    for (const Track& other : tracks_) {
      for (int axis = 1; axis < 4; ++axis) {
        const std::string name = std::string("localRotation.") + "xyzw"[axis];
        if (other.path == x.path && other.component == x.component && other.property == name)
          parts[static_cast<size_t>(axis)] = other.curve;
      }
    }
    FlipToNearer(parts);
  }
}

void AnimationClip::FlipToNearer(const std::array<Ref<AnimationCurve>, 4>& parts) {
  const int count = parts[0]->length();
  for (const Ref<AnimationCurve>& part : parts) {
    if (!part || part->length() != count) return;  // The keys must stand at the same times.
  }
  std::array<std::vector<Keyframe>, 4> keys;
  for (size_t axis = 0; axis < 4; ++axis) keys[axis] = parts[axis]->keys().ToVector();
  for (int i = 1; i < count; ++i) {
    float dot = 0;
    for (size_t axis = 0; axis < 4; ++axis) dot += keys[axis][i - 1].value * keys[axis][i].value;
    if (!(dot < 0)) continue;
    for (size_t axis = 0; axis < 4; ++axis) {
      Keyframe& key = keys[axis][i];
      key.value = -key.value;
      key.inTangent = -key.inTangent;
      key.outTangent = -key.outTangent;
    }
  }
  for (size_t axis = 0; axis < 4; ++axis) parts[axis]->setKeys(Array<Keyframe>::Of(keys[axis]));
}

bool AnimationClip::hasFloatCurves() const {
  return tracks_->Exists(
      [](const Track& track) { return track.component != TypeOf<Transform>().fullName(); });
}

bool AnimationClip::Covers(std::span<const std::pair<WeakRef<Transform>, bool>> only,
                           const Ref<Transform>& target) {
  if (only.empty()) return true;
  return std::any_of(only.begin(), only.end(), [&](const auto& entry) {
    const Ref<Transform> top = entry.first.Lock();
    return top && (top == target || (entry.second && target->IsChildOf(top)));
  });
}

void AnimationClip::SendEvents(const Ref<GameObject>& object, float from, float to, WrapMode mode,
                               const EventFiring& by) const {
  const float total = length();
  std::vector<std::pair<float, Ref<AnimationEvent>>> due;
  for (const Ref<AnimationEvent>& event : events_) {
    const float moment = event ? NextPass(event->time, from, total, mode) : to;
    if (moment >= from && moment < to) due.emplace_back(moment, event);
  }
  std::stable_sort(due.begin(), due.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [moment, event] : due) {
    if (object) event->Send(*object, by);
  }
}

}  // namespace kr
