/*
 * Collects numbers for properties of components and writes the blended results to the objects in
 * one go. Add and AddChange gather into one channel for each pair of component and property, and
 * Apply settles every channel into a value. Transform angles and positions and a behaviour's
 * enabled flag go through their setters; other names are looked up as reflected fields, with dots
 * leading into nested structs. Read follows the same routes in the other direction.
 */
#include "platform/engine/animation/pose.h"

#include <algorithm>
#include <unordered_map>

#include "base/arithmetic.h"
#include "base/members.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/transform.h"

namespace kr {
namespace {

Ref<Object> AsValueOf(const Type& type, float value) {
  if (&type == &TypeOf<float>()) return BoxValue(value);
  if (&type == &TypeOf<int>()) return BoxValue(ToInt(value));
  // A blended flag is on from 0.5 upwards. Types other than float, int and bool give null, and the
  // caller then leaves the field alone.
  return &type == &TypeOf<bool>() ? BoxValue(value >= 0.5f) : nullptr;
}

void SetField(Object& owner, std::string_view path, float value) {
  const size_t point = path.find('.');
  const FieldInfo* field = owner.GetType().members().FindField(path.substr(0, point));
  // Only value types are followed, so a path never reaches through a reference into another
  // object.
  if (!field || !field->fieldType().isValueType()) return;

  if (point == std::string_view::npos) {
    if (const Ref<Object> boxed = AsValueOf(field->fieldType(), value))
      field->SetValue(&owner, boxed.get());
  } else {
    // The struct comes out in a box, so the change is made there and the box is written back;
    // without that last step the owner would keep its old value. For "a.b.c" the innermost struct
    // is stored first.
    const Ref<Object> record = field->GetValue(&owner);
    SetField(*record, path.substr(point + 1), value);
    field->SetValue(&owner, record.get());
  }
}

std::optional<float> AsNumber(const Ref<Object>& boxed) {
  if (const float* number = TryUnbox<float>(boxed)) return *number;
  if (const int* whole = TryUnbox<int>(boxed)) return static_cast<float>(*whole);
  if (const bool* flag = TryUnbox<bool>(boxed)) return *flag ? 1.0f : 0.0f;
  return std::nullopt;
}

std::optional<float> GetField(const Object& owner, std::string_view path) {
  const size_t point = path.find('.');
  const FieldInfo* field = owner.GetType().members().FindField(path.substr(0, point));
  if (!field || !field->fieldType().isValueType()) return std::nullopt;
  const Ref<Object> value = field->GetValue(const_cast<Object*>(&owner));
  if (!value) return std::nullopt;
  return point == std::string_view::npos ? AsNumber(value)
                                         : GetField(*value, path.substr(point + 1));
}

/// The axis that "name.x", "name.y" or "name.z" means, or -1.
int AxisOf(std::string_view property, std::string_view name) {
  // "localPosition.y" is two characters longer than "localPosition" and ends in 'y', which gives
  // 1.
  const bool fits = property.size() == name.size() + 2 && property.starts_with(name);
  return fits && property.back() >= 'x' && property.back() <= 'z' ? property.back() - 'x' : -1;
}

}  // namespace

Pose::Channel& Pose::ChannelOf(const Ref<Component>& component, const String& property) {
  const auto known = std::find_if(channels_.begin(), channels_.end(), [&](const Channel& each) {
    return each.component == component && property == each.property;
  });
  return known != channels_.end() ? *known
                                  : channels_.emplace_back(Channel{component, property.text()});
}

void Pose::Add(const Ref<Component>& component, const String& property, float value, float weight) {
  Channel& channel = ChannelOf(component, property);
  // The sum is divided by the total weight only in Apply: value 2 at weight 0.5 and value 8 at
  // 0.25 make 3 over 0.75, which is 4.
  channel.weightedSum += value * weight;
  channel.weight += weight;
}

void Pose::AddChange(const Ref<Component>& component, const String& property, float change,
                     float weight) {
  // Changes stay out of the channel's weight, so they are added in full and never averaged.
  ChannelOf(component, property).change += change * weight;
}

std::optional<float> Pose::Read(Component& component, std::string_view property) {
  const auto transform = Cast<Transform>(Ref<Component>(&component));
  if (const int axis = AxisOf(property, "localEulerAngles"); transform && axis >= 0)
    return transform->localEulerAngles()[axis];
  if (const int along = AxisOf(property, "localPosition"); transform && along >= 0)
    return transform->localPosition()[along];
  if (const auto behaviour = Cast<Behaviour>(Ref<Component>(&component));
      behaviour && property == "enabled")
    return behaviour->enabled() ? 1.0f : 0.0f;
  return GetField(component, property);
}

bool Pose::Holds(const Component& component, std::string_view property) const {
  return std::any_of(channels_.begin(), channels_.end(), [&](const Channel& each) {
    return each.component.get() == &component && each.property == property;
  });
}

void Pose::Apply(Pose* defaults) const {
  // The old values are read in a pass of their own, before the first write could alter them. A
  // property that `defaults` already holds keeps its earlier value. Weight 1 makes applying
  // `defaults` give back just what was read.
  for (const auto& [component, property, weightedSum, weight, change] : channels_) {
    if (!defaults || !component || defaults->Holds(*component, property)) continue;
    if (const std::optional<float> before = Read(*component, property))
      defaults->Add(component, property, *before, 1);
  }
  // One transform's angles are gathered first: read back from a rotation they might come out as
  // another triple.
  std::unordered_map<Ref<Transform>, Vector3> angles;
  for (const auto& [component, property, weightedSum, weight, change] : channels_) {
    if (!component) continue;
    std::optional<float> blended;
    // A channel with weight replaces the current value. One with only a change builds on it: a
    // current 10 with a change of 2 at weight 0.5 becomes 11, and applying it again without
    // restoring the value adds once more. A channel with neither is left untouched.
    if (weight > 0) {
      blended = weightedSum / weight;
    } else if (change != 0) {
      blended = Read(*component, property);
    }
    if (!blended) continue;
    const float value = *blended + change;
    const Ref<Transform> transform = Cast<Transform>(component);
    if (const int axis = AxisOf(property, "localEulerAngles"); transform && axis >= 0) {
      // The current angles are read only when the transform is first met, so axes without a
      // channel keep their value and later axes join the same triple.
      angles.try_emplace(transform, transform->localEulerAngles()).first->second[axis] = value;
    } else if (const int along = AxisOf(property, "localPosition"); transform && along >= 0) {
      // Reading the whole position first keeps the other two axes, including those that earlier
      // channels have just set.
      Vector3 position = transform->localPosition();
      position[along] = value;
      transform->setLocalPosition(position);
    } else if (const auto behaviour = Cast<Behaviour>(component);
               behaviour && property == "enabled") {
      behaviour->setEnabled(value >= 0.5f);
    } else {
      SetField(*component, property, value);
    }
  }
  for (const auto& [transform, euler] : angles) {
    if (transform) transform->setLocalEulerAngles(euler);
  }
}

}  // namespace kr
