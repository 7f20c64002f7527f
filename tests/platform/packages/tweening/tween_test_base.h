#pragma once

#include "platform/packages/tweening/global_settings.h"
#include "platform/packages/tweening/tweens.h"
#include "support/engine_test.h"

namespace kr::tweening {

/// Tweens are linear here, so that values can be worked out by hand.
class TweenTest : public EngineTest {
 protected:
  TweenTest() { GlobalSettings::Get().defaultEase = Ease::Linear; }

  template <class V>
  static Ref<TweenOf<V>> Animate(V& variable, std::type_identity_t<V> end, float duration = 1) {
    return Tweens::To([&variable] { return variable; },
                      [&variable](const V& next) { variable = next; }, end, duration);
  }

  /// A callback that adds its name to `events`.
  TweenCallback Note(std::string name) {
    return [this, name] { events += (events.empty() ? "" : " ") + name; };
  }

  float value = 0;
  std::string events;
};

}  // namespace kr::tweening
