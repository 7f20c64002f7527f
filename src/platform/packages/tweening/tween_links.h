#pragma once

#include "platform/packages/tweening/tween.h"

namespace kr::tweening {

/// Makes tweens follow the life and activity of the scene objects that they are linked to.
class TweenLinks {
 public:
  void Add(const Ref<Tween>& tween, const Ref<GameObject>& object, LinkBehaviour behaviour);
  /// Acts on what has changed since the last call.
  void Check();

 private:
  struct Link {
    Ref<Tween> tween;
    Ref<GameObject> object;
    LinkBehaviour behaviour;
    bool wasActive = true;
  };

  static void OnActivityChanged(Tween& tween, LinkBehaviour behaviour, bool active);

  std::vector<Link> links_;
};

}  // namespace kr::tweening
