#pragma once

#include "framework/core/scheduler/real_timer.h"

namespace kr {

/// Lets through one click per interval of real time. A refused click does not restart it.
class ClickDebouncer {
 public:
  bool Accept(float interval) {
    const double now = RealTimer::elapsedSeconds();
    if (now - lastClickTime_ < interval) return false;
    lastClickTime_ = now;
    return true;
  }

 private:
  double lastClickTime_ = -1;
};

}  // namespace kr
