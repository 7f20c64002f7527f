/*
 * Exposes a feature's active flag to reflection and counts renames in one counter that all
 * features share.
 */
#include "platform/engine/rendering/pipeline/renderer_feature.h"

#include "base/members.h"

namespace kr {

namespace {

uint64_t renameCount = 0;

}  // namespace

void RendererFeature::Reflect(MemberTable& members) {
  members.Field<&RendererFeature::active_>("active");
}

void RendererFeature::setName(const String& name) {
  Super::setName(name);
  // Counts even if the new name equals the old.
  ++renameCount;
}

uint64_t RendererFeature::renames() {
  return renameCount;
}

}  // namespace kr
