#include "platform/engine/rendering/pipeline/renderer_feature.h"

#include "base/members.h"

namespace kr {

void RendererFeature::Reflect(MemberTable& members) {
  members.Field<&RendererFeature::active_>("active");
}

}  // namespace kr
