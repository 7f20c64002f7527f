#pragma once

#include "platform/engine/math/math.h"
#include "platform/engine/services/time.h"

namespace kr {

/// The frame's length for effects that should rather slow down than jump when frames are late.
inline float EffectDeltaTime() {
  return Math::Clamp(Time::smoothDeltaTime(), 0.f, 0.0333f);
}

}  // namespace kr
