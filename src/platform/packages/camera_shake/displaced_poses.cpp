/*
 * Records each transform's local pose before moving it, and puts the recorded poses back in the
 * GUI phase of the frame, emptying the list.
 */
#include "platform/packages/camera_shake/displaced_poses.h"

#include "platform/engine/scene/engine.h"

namespace kr {

DisplacedPoses::DisplacedPoses() {
  Engine::AddFrameHook(FramePhase::Gui, [this] { Restore(); });
}

void DisplacedPoses::Displace(const Ref<Transform>& transform, Vector3 offset, Quaternion turn) {
  // The pose is read before either setter runs. A second displacement therefore records the first
  // one's result, and `Restore` undoes them in turn.
  const RestPose rest = {transform, transform->localPosition(), transform->localRotation()};
  poses_.push_back(rest);
  transform->setLocalPosition(rest.position + offset);
  transform->setLocalRotation(rest.rotation * turn);
}

void DisplacedPoses::Restore() {
  // Backwards, as a transform may have been displaced more than once.
  for (; !poses_.empty(); poses_.pop_back()) {
    const RestPose& rest = poses_.back();
    if (!rest.transform) continue;
    rest.transform->setLocalPosition(rest.position);
    rest.transform->setLocalRotation(rest.rotation);
  }
}

}  // namespace kr
