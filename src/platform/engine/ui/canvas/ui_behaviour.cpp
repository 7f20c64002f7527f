/*
 * Marks an object's layout for rebuilding, but only while it is attached and active.
 */
#include "platform/engine/ui/canvas/ui_behaviour.h"

#include "platform/engine/ui/layout/layout_rebuilder.h"

namespace kr {

void UIBehaviour::SetLayoutDirty() {
  if (isAttached() && sceneObject().activeInHierarchy()) {
    LayoutRebuilder::MarkForRebuild(rectTransform());
  }
}

}  // namespace kr
