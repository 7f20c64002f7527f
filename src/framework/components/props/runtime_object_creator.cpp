/*
 * Clones the template under this object at the start and destroys the clone along with it; without
 * a template it makes nothing.
 */
#include "framework/components/props/runtime_object_creator.h"

#include <utility>

#include "base/members.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

void RuntimeObjectCreator::Reflect(MemberTable& members) {
  members.Field<&RuntimeObjectCreator::objectTemplate>("template");
}

void RuntimeObjectCreator::Start() {
  if (!objectTemplate) return;
  runtimeInst_ = Instantiate(objectTemplate);
  runtimeInst_->SetActive(true);
  // With false the clone keeps its local placement, now relative to this parent.
  runtimeInst_->transform()->SetParent(transform(), false);
}

void RuntimeObjectCreator::OnDestroy() {
  Destroy(std::exchange(runtimeInst_, nullptr));
}

}  // namespace kr
