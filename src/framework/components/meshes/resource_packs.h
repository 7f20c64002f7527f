#pragma once

#include "base/array.h"
#include "platform/engine/scene/data_asset.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Material;
class Mesh;
class Shader;

// Holders that keep meshes, materials and shaders outside the objects that draw them.

/// The mesh and the material of one group of a `MeshResourcePackLoader`.
class MeshResourcePack : public Extends<MeshResourcePack, DataAsset> {
 public:
  static constexpr TypeDecl kType = DeclareClass("MeshResourcePack", Module::Framework);
  static void Reflect(MemberTable& members);

  Ref<Material> mat;
  Ref<Mesh> mesh;
};

/// Any number of each, for the scripts.
class MeshResourceSetPack : public Extends<MeshResourceSetPack, DataAsset> {
 public:
  static constexpr TypeDecl kType = DeclareClass("MeshResourceSetPack", Module::Framework);
  static void Reflect(MemberTable& members);

  Array<Ref<Mesh>> meshes;
  Array<Ref<Material>> materials;
  Array<Ref<Shader>> shaders;
};

/// Keeps shaders loaded for as long as its object lives.
class ShaderAssetReference : public Extends<ShaderAssetReference, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ShaderAssetReference", Module::Framework);
  static void Reflect(MemberTable& members);

  Array<Ref<Shader>> shaders;
};

}  // namespace kr
