#include "framework/components/lifecycle/update_time_info.h"

#include "platform/engine/services/time.h"

namespace kr {

UpdateTimeInfo UpdateTimeInfo::Now() {
  return {.frameCount = Time::frameCount(),
          .timeScale = Time::timeScale(),
          .smoothDeltaTime = Time::smoothDeltaTime(),
          .fixedDeltaTime = Time::fixedDeltaTime(),
          .fixedUnscaledDeltaTime = Time::fixedUnscaledDeltaTime(),
          .unscaledDeltaTime = Time::unscaledDeltaTime(),
          .fixedUnscaledTime = Time::fixedUnscaledTime(),
          .unscaledTime = Time::unscaledTime(),
          .fixedTime = Time::fixedTime(),
          .deltaTime = Time::deltaTime(),
          .timeSinceLevelLoad = Time::timeSinceLevelLoad(),
          .time = Time::time()};
}

}  // namespace kr
