#pragma once

#include <optional>

#include "platform/engine/scene/component.h"

namespace kr {

/// The values that the playing clips ask for in one frame, blended by weight. A property is a
/// reflected number or flag of a component, or a number inside one of its struct fields, such as
/// "localPosition.x". A transform also has "localEulerAngles".
class Pose {
 public:
  void Add(const Ref<Component>& component, const String& property, float value, float weight);
  /// A change on top of the blend of the values, or of what the property holds without them.
  void AddChange(const Ref<Component>& component, const String& property, float change,
                 float weight);
  /// Properties that do not exist are passed over. With `defaults`, each property's value from
  /// before it was first posed is added to them, so that it can be written back later.
  void Apply(Pose* defaults = nullptr) const;

  /// What a property holds now, or nothing where it does not exist.
  static std::optional<float> Read(Component& component, std::string_view property);

 private:
  struct Channel {
    Ref<Component> component;
    std::string property;
    float weightedSum = 0;
    float weight = 0;
    float change = 0;
  };

  Channel& ChannelOf(const Ref<Component>& component, const String& property);

  bool Holds(const Component& component, std::string_view property) const;

  std::vector<Channel> channels_;
};

}  // namespace kr
