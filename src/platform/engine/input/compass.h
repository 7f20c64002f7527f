#pragma once

#include "base/type_of.h"

namespace kr {

/// Where the top of the device points. Takes readings only while it is enabled.
class Compass : public Extends<Compass> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Compass", Module::Engine);

  /// Degrees clockwise from magnetic north.
  float heading() const { return heading_; }
  /// The real time of the last reading, in seconds.
  double timestamp() const { return timestamp_; }

  void Record(float heading, double timestamp) {
    if (!enabled) return;
    heading_ = heading;
    timestamp_ = timestamp;
  }

  bool enabled = false;

 private:
  float heading_ = 0;
  double timestamp_ = 0;
};

}  // namespace kr
