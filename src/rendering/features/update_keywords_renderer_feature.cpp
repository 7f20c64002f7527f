/*
 * Applies a configured list of global shader keyword switches when its pass executes.
 */
#include "rendering/features/update_keywords_renderer_feature.h"

#include "base/members.h"
#include "platform/engine/rendering/materials/shader.h"

namespace kr {

void KeywordsState::Reflect(MemberTable& members) {
  members.Field<&KeywordsState::keywords>("keywords");
  members.Field<&KeywordsState::enable>("enable");
}

void UpdateKeywordsPass::Execute(RenderContext, RenderingData&) {
  // With no array there is nothing to switch, and the global keywords stay as they are.
  if (!keywords_) return;
  // If a keyword occurs twice, the later entry decides.
  for (const KeywordsState& state : keywords_) Shader::SetKeyword(state.keywords, state.enable);
}

void UpdateKeywordsRendererFeature::Reflect(MemberTable& members) {
  members.Field<&UpdateKeywordsRendererFeature::renderPassEvent>("renderPassEvent");
  members.Field<&UpdateKeywordsRendererFeature::keywords>("keywords");
}

}  // namespace kr
