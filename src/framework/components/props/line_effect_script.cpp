/*
 * Gives the line two points at the start and then copies both transforms' positions into them on
 * every update, so all three references must be set before Start runs.
 */
#include "framework/components/props/line_effect_script.h"

#include "base/members.h"
#include "platform/engine/rendering/components/line_renderer.h"
#include "platform/engine/scene/transform.h"

namespace kr {

void LineEffectScript::Reflect(MemberTable& members) {
  members.Field<&LineEffectScript::line>("line");
  members.Field<&LineEffectScript::pos1>("pos1");
  members.Field<&LineEffectScript::pos2>("pos2");
}

void LineEffectScript::Start() {
  line->setPositionCount(2);
}

void LineEffectScript::Update() {
  line->SetPosition(0, pos1->position());
  line->SetPosition(1, pos2->position());
}

}  // namespace kr
