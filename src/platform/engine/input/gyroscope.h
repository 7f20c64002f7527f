#pragma once

#include "base/type_of.h"
#include "platform/engine/input/input.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"

namespace kr {

/// How the device is held and how fast it turns. Takes readings only while it is enabled.
class Gyroscope : public Extends<Gyroscope> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Gyroscope", Module::Engine);

  Quaternion attitude() const { return attitude_; }
  /// Radians a second around each axis.
  Vector3 rotationRate() const { return rotationRate_; }
  /// The direction of gravity as the device sees it.
  Vector3 gravity() const { return Quaternion::Inverse(attitude_) * Vector3::down(); }
  /// What the device's user adds to gravity.
  Vector3 userAcceleration() const { return Input::acceleration() - gravity(); }

  void Record(Quaternion attitude, Vector3 rotationRate) {
    if (!enabled) return;
    attitude_ = attitude;
    rotationRate_ = rotationRate;
  }

  bool enabled = false;
  /// Seconds between readings; kept for the scripts, as readings arrive when they are injected.
  float updateInterval = 1.0f / 60;

 private:
  Quaternion attitude_;
  Vector3 rotationRate_;
};

}  // namespace kr
