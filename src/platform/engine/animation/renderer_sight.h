#pragma once

namespace kr {

class GameObject;

/// Whether a camera drew one of the enabled renderers of the object or of those below it in the
/// last frame that was drawn. Players that cull by sight ask it. Sight is judged by renderers only:
/// an object with no enabled renderer to judge by (a canvas panel, whose graphics are no renderers,
/// or an object that draws nothing) counts as seen, so that culling never freezes it. A renderer
/// that had nothing to draw (a sprite renderer whose sprite the player is to set, a particle system
/// yet to emit) is none to judge by.
bool IsInSight(const GameObject& object);

}  // namespace kr
