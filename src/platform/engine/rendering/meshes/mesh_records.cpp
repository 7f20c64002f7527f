/*
 * Turns mesh records into readable text, lists the fields of a bone weight for reflection, and
 * links a combine piece to its mesh through an instance id. Both texts get their enum names from
 * one helper, which searches the enumerators that reflection knows.
 */
#include "platform/engine/rendering/meshes/mesh_records.h"

#include <fmt/format.h>

#include "base/members.h"
#include "base/type_of.h"
#include "platform/engine/rendering/instance_ids.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {

namespace {

template <class Enum>
std::string NameOf(Enum value) {
  for (const Enumerator& each : TypeOf<Enum>().enumerators()) {
    if (each.value == static_cast<int64_t>(value)) return each.name;
  }
  // A value that matches no enumerator is printed as its number, so the text can still be made.
  return std::to_string(static_cast<int64_t>(value));
}

}  // namespace

std::string SubMeshDescriptor::ToString() const {
  // `baseVertex` and `bounds` are left out, so two descriptors that differ only there print the
  // same.
  return fmt::format("(topo={} indices={},{} vertices={},{})", NameOf(topology), indexStart,
                     indexCount, firstVertex, vertexCount);
}

std::string VertexAttributeDescriptor::ToString() const {
  return fmt::format("(attr={} fmt={} dim={} stream={})", NameOf(attribute), NameOf(format),
                     dimension, stream);
}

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
  // Looked up afresh on each call, since the record stores only the number.
  return InstanceIds::Find<Mesh>(meshId);
}

void CombineInstance::setMesh(const Ref<Mesh>& mesh) {
  meshId = InstanceIds::Of(mesh);
}

}  // namespace kr
