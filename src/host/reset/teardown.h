#pragma once

#include "base/ref.h"

// The two halves of a reset's teardown. A step that fails is logged, and the next one still runs.

namespace kr {

class ScriptFacade;

/// Stops the scripts (if `scripts` is not null) and everything that they set going, and destroys
/// every scene object except those kept across scenes under the switcher's name: the switcher is
/// spared by that name alone, so any other object of that name kept across scenes is spared too.
void StopOldGame(const Ref<ScriptFacade>& scripts);

/// Lets go of the assets and caches, once the objects that used them are gone.
void ReleaseOldResources();

}  // namespace kr
