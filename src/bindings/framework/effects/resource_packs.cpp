#include "framework/components/meshes/resource_packs.h"
#include "bindings/wrap/rows.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {
namespace {

void Describe(Wrap<MeshResourcePack>& w) {
  w.Constructor<>();
  w.Field<&MeshResourcePack::mat>("mat");
  w.Field<&MeshResourcePack::mesh>("mesh", 2420697311);
}

void Describe(Wrap<MeshResourceSetPack>& w) {
  w.Constructor<>();
  w.Field<&MeshResourceSetPack::meshes>("meshes", 3953313593);
  w.Field<&MeshResourceSetPack::materials>("materials", 3412804919);
  w.Field<&MeshResourceSetPack::shaders>("shaders", 3282960370);
}

void Describe(Wrap<ShaderAssetReference>& w) {
  w.Constructor<>();
  w.Field<&ShaderAssetReference::shaders>("shaders", 3282960370);
}

}  // namespace

void AddResourcePackRows(Rows& rows) {
  rows.Add<MeshResourcePack>(Describe);
  rows.Add<MeshResourceSetPack>(Describe);
  rows.Add<ShaderAssetReference>(Describe);
}

}  // namespace kr
