#include "framework/components/lifetime/toggle_renderer.h"

#include "base/members.h"
#include "platform/engine/rendering/components/renderer.h"

namespace kr {

void ToggleRenderer::Reflect(MemberTable& members) {
  members.Field<&ToggleRenderer::target>("target");
}

void ToggleRenderer::Toggle() {
  target->setEnabled(!target->enabled());
}

}  // namespace kr
