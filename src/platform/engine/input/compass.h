#pragma once

#include <cmath>
#include <numbers>

#include "base/type_of.h"
#include "platform/engine/math/vector3.h"

namespace kr {

/// Where the top of the device points. Takes readings only while it is enabled.
class Compass : public Extends<Compass> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Compass", Module::Engine);

  /// Degrees clockwise from magnetic north.
  float heading() const { return heading_; }
  /// The real time of the last reading, in seconds.
  double timestamp() const { return timestamp_; }
  /// Degrees that the heading may be off: readings here are exact, and -1 means there is none.
  float headingAccuracy() const { return hasReading_ ? 0.0f : -1.0f; }
  /// The field in microtesla in the device's axes, of a flat device under a field of common
  /// strength: its horizontal part points north.
  Vector3 rawVector() const {
    constexpr float kFieldMicrotesla = 40;
    const float radians = heading_ * std::numbers::pi_v<float> / 180;
    return {-std::sin(radians) * kFieldMicrotesla, std::cos(radians) * kFieldMicrotesla, 0};
  }

  void Record(float heading, double timestamp) {
    if (!enabled) return;
    heading_ = heading;
    timestamp_ = timestamp;
    hasReading_ = true;
  }

  bool enabled = false;

 private:
  float heading_ = 0;
  double timestamp_ = 0;
  bool hasReading_ = false;
};

}  // namespace kr
