#pragma once

namespace kr {

/// Makes the application's scenes loadable: scene 0, which holds the scheduler and the host, and
/// the empty game scene that the scripts fill.
void RegisterScenes();

}  // namespace kr
