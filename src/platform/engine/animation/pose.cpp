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
  return &type == &TypeOf<bool>() ? BoxValue(value >= 0.5f) : nullptr;
}

void SetField(Object& owner, std::string_view path, float value) {
  const size_t point = path.find('.');
  const FieldInfo* field = owner.GetType().members().FindField(path.substr(0, point));
  if (!field || !field->fieldType().isValueType()) return;

  if (point == std::string_view::npos) {
    if (const Ref<Object> boxed = AsValueOf(field->fieldType(), value))
      field->SetValue(&owner, boxed.get());
  } else {
    const Ref<Object> record = field->GetValue(&owner);
    SetField(*record, path.substr(point + 1), value);
    field->SetValue(&owner, record.get());
  }
}

/// The axis that "name.x", "name.y" or "name.z" means, or -1.
int AxisOf(std::string_view property, std::string_view name) {
  const bool fits = property.size() == name.size() + 2 && property.starts_with(name);
  return fits && property.back() >= 'x' && property.back() <= 'z' ? property.back() - 'x' : -1;
}

}  // namespace

void Pose::Add(const Ref<Component>& component, const String& property, float value, float weight) {
  const auto known = std::find_if(channels_.begin(), channels_.end(), [&](const Channel& each) {
    return each.component == component && property == each.property;
  });
  Channel& channel = known != channels_.end()
                         ? *known
                         : channels_.emplace_back(Channel{component, property.text()});
  channel.weightedSum += value * weight;
  channel.weight += weight;
}

void Pose::Apply() const {
  // One transform's angles are gathered first: read back from a rotation they might come out as
  // another triple.
  std::unordered_map<Ref<Transform>, Vector3> angles;
  for (const auto& [component, property, weightedSum, weight] : channels_) {
    if (!component || !(weight > 0)) continue;
    const float value = weightedSum / weight;
    const Ref<Transform> transform = Cast<Transform>(component);
    if (const int axis = AxisOf(property, "localEulerAngles"); transform && axis >= 0) {
      angles.try_emplace(transform, transform->localEulerAngles()).first->second[axis] = value;
    } else if (const int along = AxisOf(property, "localPosition"); transform && along >= 0) {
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
