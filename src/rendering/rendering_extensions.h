#pragma once

namespace kr {

/// Call it before the engine starts. It lets content name this folder's components, settings and
/// features, and has the rendering layers named before the first scene.
void InstallRenderingExtensions();

}  // namespace kr
