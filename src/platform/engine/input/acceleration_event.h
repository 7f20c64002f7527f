#pragma once

#include "platform/engine/math/vector3.h"

namespace kr {

/// One reading of the accelerometer.
struct AccelerationEvent {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.AccelerationEvent", Module::Engine);

  Vector3 acceleration;
  /// Seconds since the reading before.
  float deltaTime = 0;
};

}  // namespace kr
