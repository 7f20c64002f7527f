#pragma once

#include "platform/packages/tweening/tween.h"

namespace kr {
class RoutineHandle;
}

namespace kr::tweening {

/// Things for a routine to wait for. Each also ends when the tween is killed, and is null for a
/// tween that is dead already.
struct TweenWaits {
  static Ref<RoutineHandle> ForStart(const Ref<Tween>& tween);
  static Ref<RoutineHandle> ForCompletion(const Ref<Tween>& tween);
  static Ref<RoutineHandle> ForRewind(const Ref<Tween>& tween);
  static Ref<RoutineHandle> ForKill(const Ref<Tween>& tween);
  static Ref<RoutineHandle> ForLoops(const Ref<Tween>& tween, int loops);
  static Ref<RoutineHandle> ForPosition(const Ref<Tween>& tween, float seconds);
};

}  // namespace kr::tweening
