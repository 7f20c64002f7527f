#pragma once

#include "platform/packages/tweening/tween_types.h"

namespace kr::tweening {

/// What can be asked of a tween that follows a path. Each reads the start position if the tween
/// has not yet; any other tween gets a warning and a zero result.
struct PathTweens {
  /// Makes the tween's ease linear, since another would not stop there. Throws for a bad index.
  static void GoToWaypoint(const Ref<Tween>& tween, int index, bool andPlay = false);
  static Vector3 PointAt(const Ref<Tween>& tween, float fraction);
  static Array<Vector3> Outline(const Ref<Tween>& tween, int subdivisions);
  static float Length(const Ref<Tween>& tween);
};

}  // namespace kr::tweening
