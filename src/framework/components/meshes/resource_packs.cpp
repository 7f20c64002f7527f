/*
 * Registers the fields of three plain holders by name in their member tables. The holders have no
 * logic of their own: other code, such as `MeshResourcePackLoader` with `mat` and `mesh`, reads
 * their fields directly.
 */
#include "framework/components/meshes/resource_packs.h"

#include "base/members.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {

void MeshResourcePack::Reflect(MemberTable& members) {
  members.Field<&MeshResourcePack::mat>("mat");
  members.Field<&MeshResourcePack::mesh>("mesh");
}

void MeshResourceSetPack::Reflect(MemberTable& members) {
  members.Field<&MeshResourceSetPack::meshes>("meshes");
  members.Field<&MeshResourceSetPack::materials>("materials");
  members.Field<&MeshResourceSetPack::shaders>("shaders");
}

void ShaderAssetReference::Reflect(MemberTable& members) {
  members.Field<&ShaderAssetReference::shaders>("shaders");
}

}  // namespace kr
