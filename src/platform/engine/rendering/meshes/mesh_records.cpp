#include "platform/engine/rendering/meshes/mesh_records.h"

#include "base/members.h"
#include "platform/engine/rendering/instance_ids.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {

void BoneWeight::Reflect(MemberTable& members) {
  members.Field<&BoneWeight::weight0>("weight0");
  members.Field<&BoneWeight::weight1>("weight1");
  members.Field<&BoneWeight::weight2>("weight2");
  members.Field<&BoneWeight::weight3>("weight3");
  members.Field<&BoneWeight::boneIndex0>("boneIndex0");
  members.Field<&BoneWeight::boneIndex1>("boneIndex1");
  members.Field<&BoneWeight::boneIndex2>("boneIndex2");
  members.Field<&BoneWeight::boneIndex3>("boneIndex3");
}

Ref<Mesh> CombineInstance::mesh() const {
  return InstanceIds::Find<Mesh>(meshId);
}

void CombineInstance::setMesh(const Ref<Mesh>& mesh) {
  meshId = InstanceIds::Of(mesh);
}

}  // namespace kr
