#pragma once

namespace kr {

class GameObject;

/// Whether a camera drew one of the enabled renderers of the object or of those below it in the
/// last frame that was drawn. Players that cull by sight ask it.
bool IsInSight(const GameObject& object);

}  // namespace kr
