/*
 * Applies the sorting values once per enabling, so a later change to the fields takes effect when
 * the component is enabled again.
 */
#include "rendering/scene/renderer_sorting.h"

#include "base/members.h"
#include "platform/engine/rendering/components/mesh_renderer.h"

namespace kr {

void RendererSorting::Reflect(MemberTable& members) {
  // The registered names differ from the fields' own, and lookups by name must use these.
  members.Field<&RendererSorting::sortingOrder>("m_SortingOrder");
  members.Field<&RendererSorting::sortingLayerId>("m_SortingLayerID");
}

void RendererSorting::OnEnable() {
  if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>()) {
    renderer->sortingLayerId = sortingLayerId;
    renderer->sortingOrder = sortingOrder;
  }
}

}  // namespace kr
