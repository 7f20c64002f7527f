/*
 * Registers the fields of the humanoid rig records under their own names and checks that a rig's
 * human bones exist in its skeleton. The two record lists are joined only by name: a human bone's
 * boneName has to equal some skeleton bone's name.
 */
#include "platform/engine/animation/avatar.h"

#include <algorithm>

#include "base/members.h"

namespace kr {

void HumanLimit::Reflect(MemberTable& members) {
  members.Field<&HumanLimit::min>("min");
  members.Field<&HumanLimit::max>("max");
  members.Field<&HumanLimit::center>("center");
  members.Field<&HumanLimit::axisLength>("axisLength");
  members.Field<&HumanLimit::defaultValuesFlag>("defaultValuesFlag");
}

void HumanBone::Reflect(MemberTable& members) {
  members.Field<&HumanBone::boneName>("boneName");
  members.Field<&HumanBone::role>("role");
  members.Field<&HumanBone::limit>("limit");
}

void SkeletonBone::Reflect(MemberTable& members) {
  members.Field<&SkeletonBone::name>("name");
  members.Field<&SkeletonBone::position>("position");
  members.Field<&SkeletonBone::rotation>("rotation");
  members.Field<&SkeletonBone::scale>("scale");
}

void HumanDescription::Reflect(MemberTable& members) {
  members.Field<&HumanDescription::humanBones>("humanBones");
  members.Field<&HumanDescription::skeletonBones>("skeletonBones");
  members.Field<&HumanDescription::upperArmTwist>("upperArmTwist");
  members.Field<&HumanDescription::lowerArmTwist>("lowerArmTwist");
  members.Field<&HumanDescription::upperLegTwist>("upperLegTwist");
  members.Field<&HumanDescription::lowerLegTwist>("lowerLegTwist");
  members.Field<&HumanDescription::armStretch>("armStretch");
  members.Field<&HumanDescription::legStretch>("legStretch");
  members.Field<&HumanDescription::feetSpacing>("feetSpacing");
  members.Field<&HumanDescription::hasTranslationDoF>("hasTranslationDoF");
}

void Avatar::Reflect(MemberTable& members) {
  members.Field<&Avatar::description>("description");
}

bool Avatar::isValid() const {
  // A rig without human bones has nothing to look up, so it counts as valid, whether the array is
  // null or empty.
  if (!description.humanBones) return true;
  for (const HumanBone& human : description.humanBones) {
    const auto named = [&](const SkeletonBone& bone) { return bone.name == human.boneName; };
    // A null skeleton is read as an empty one, so that the first human bone then fails the check.
    const auto bones =
        description.skeletonBones ? description.skeletonBones.span() : std::span<SkeletonBone>();
    // Human bones "Hip" and "Knee" over a skeleton with only "Hip" give false at "Knee". Roles and
    // limits are not looked at, and two human bones may share one skeleton bone.
    if (std::none_of(bones.begin(), bones.end(), named)) return false;
  }
  return true;
}

}  // namespace kr
