/*
 * Copies one authored sorting order to the renderer on the same object, once at start; an object
 * without a renderer is left alone.
 */
#include "framework/components/materials/transparent_renderer_order_adjustor.h"

#include "base/members.h"
#include "platform/engine/rendering/components/renderer.h"

namespace kr {

void TransparentRendererOrderAdjustor::Reflect(MemberTable& members) {
  members.Field<&TransparentRendererOrderAdjustor::sortingOrder>("sortingOrder");
}

void TransparentRendererOrderAdjustor::Start() {
  if (const Ref<Renderer> renderer = GetComponent<Renderer>())
    renderer->sortingOrder = sortingOrder;
}

}  // namespace kr
