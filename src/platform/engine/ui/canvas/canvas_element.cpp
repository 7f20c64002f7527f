/*
 * Puts an element in the updater's queue unless its flag says it is already there.
 */
#include "platform/engine/ui/canvas/canvas_element.h"

#include "base/service.h"
#include "platform/engine/ui/canvas/canvas_updater.h"

namespace kr {

void ICanvasElement::RequestRebuild() {
  if (!std::exchange(queued_, true)) Service<CanvasUpdater>().Enqueue(this);
}

}  // namespace kr
