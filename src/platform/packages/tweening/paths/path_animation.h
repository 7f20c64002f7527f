#pragma once

#include "platform/engine/scene/behaviour.h"
#include "platform/packages/tweening/paths/path.h"
#include "platform/packages/tweening/tween.h"

namespace kr::tweening {

/// Moves its object along authored waypoints, each time it is restarted.
class PathAnimation : public Extends<PathAnimation, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tweening.PathAnimation", Module::Tweening);
  static void Reflect(MemberTable& members);

  /// Plays after the delay, from where the object was at the first call.
  void Restart();
  /// Jumps to the end if it is playing.
  void Complete();

  Array<Vector3> waypoints;  ///< In the world.
  PathType pathType = PathType::Linear;
  float duration = 1;
  float delay = 0;
  Action<> onPlay;
  Action<> onComplete;

 protected:
  void DropReferences() override;

 private:
  void MakeTween();

  Ref<Tween> tween_;
};

}  // namespace kr::tweening
