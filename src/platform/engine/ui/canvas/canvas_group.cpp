/*
 * Answers whether UI may be interacted with and keeps a group's alpha between 0 and 1.
 */
#include "platform/engine/ui/canvas/canvas_group.h"

#include "base/members.h"
#include "platform/engine/ui/canvas/hierarchy.h"

namespace kr {

void CanvasGroup::Reflect(MemberTable& members) {
  members.Field<&CanvasGroup::alpha_>("alpha");
  members.Field<&CanvasGroup::interactable>("interactable");
  members.Field<&CanvasGroup::blocksRaycasts>("blocksRaycasts");
  members.Field<&CanvasGroup::ignoreParentGroups>("ignoreParentGroups");
}

bool CanvasGroup::AllowInteraction(const Ref<GameObject>& object) {
  // Each round starts above the group just found. The climb ends with true when no group is left,
  // or early at one that is not interactable or that ignores its parents.
  const Ref<CanvasGroup> group = FindWorkingAbove<CanvasGroup>(object);
  if (!group) return true;
  return group->interactable &&
         (group->ignoreParentGroups || AllowInteraction(ParentOf(group->sceneObject())));
}

void CanvasGroup::setAlpha(float alpha) {
  alpha_ = Math::Clamp01(alpha);
}

}  // namespace kr
