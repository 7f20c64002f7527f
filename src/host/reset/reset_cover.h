#pragma once

#include "platform/engine/scene/routine.h"

namespace kr {

class MonoEventListener;

/// Waits for a finished frame, and then shows it in place of every camera's picture for as long as
/// the switcher lives.
Routine ShowScreenshotWhenReset(Ref<MonoEventListener> switcher);

}  // namespace kr
