#pragma once

#include <vector>

#include "platform/engine/scene/transform.h"

namespace kr {

/// Moves transforms only until the frame is drawn, so that no displacement adds up or gets in the
/// way of the game's own movement.
class DisplacedPoses {
 public:
  DisplacedPoses();

  /// `offset` is along the parent's axes, `turn` about the transform's own.
  void Displace(const Ref<Transform>& transform, Vector3 offset, Quaternion turn);

 private:
  struct RestPose {
    Ref<Transform> transform;
    Vector3 position;
    Quaternion rotation;
  };

  void Restore();

  std::vector<RestPose> poses_;
};

}  // namespace kr
