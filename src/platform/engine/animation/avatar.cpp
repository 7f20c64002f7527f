#include "platform/engine/animation/avatar.h"

#include "base/members.h"

namespace kr {

void HumanLimit::Reflect(MemberTable& members) {
  members.Field<&HumanLimit::min>("min");
  members.Field<&HumanLimit::max>("max");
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
}

void Avatar::Reflect(MemberTable& members) {
  members.Field<&Avatar::description>("description");
}

}  // namespace kr
