#pragma once

#include "platform/engine/scene/component.h"

namespace kr {

/// The values that the playing clips ask for in one frame, blended by weight. A property is a
/// reflected number or flag of a component, or a number inside one of its struct fields, such as
/// "localPosition.x". A transform also has "localEulerAngles".
class Pose {
 public:
  void Add(const Ref<Component>& component, const String& property, float value, float weight);
  /// Properties that do not exist are passed over.
  void Apply() const;

 private:
  struct Channel {
    Ref<Component> component;
    std::string property;
    float weightedSum;
    float weight;
  };

  std::vector<Channel> channels_;
};

}  // namespace kr
