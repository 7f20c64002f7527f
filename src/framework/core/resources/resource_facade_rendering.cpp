// The members of ResourceFacade that name the renderer's asset types.

#include "framework/core/resources/resource_facade.h"
#include "platform/engine/rendering/lighting/light_probes.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/rendering/materials/shader_variant_collection.h"
#include "platform/engine/rendering/textures/sprite_atlas.h"
#include "platform/engine/rendering/textures/texture_2d.h"

namespace kr {

Ref<Texture2D> ResourceFacade::LoadTexture2D(const String& localPath) {
  // The kind covers textures in general, so one that is not a `Texture2D` is given back by
  // `Expect` and the result is null.
  return Expect<Texture2D>(LoadObject(localPath, ResourceType::Texture, ""));
}

Ref<Material> ResourceFacade::LoadMaterial(const String& localPath) {
  return Expect<Material>(LoadObject(localPath, ResourceType::Material, ""));
}

Ref<SpriteAtlas> ResourceFacade::LoadSpriteAtlas(const String& localPath) {
  return Expect<SpriteAtlas>(LoadObject(localPath, ResourceType::SpriteAtlas, ""));
}

Ref<LightProbes> ResourceFacade::LoadLightProbes(const String& localPath) {
  // Light probes have no kind of their own; `Other` gives them the extension ".asset" and the
  // asset itself instead of an instance.
  return Expect<LightProbes>(LoadObject(localPath, ResourceType::Other, ""));
}

Array<Ref<Shader>> ResourceFacade::GetAllShaders(const String& shaderFileName) {
  const auto shaders = Cast<Array<Ref<Shader>>>(LoadAllOnce(shaderFileName, TypeOf<Shader>()));
  // Cleared after the load, so a load that throws keeps the old shaders. One that yields nothing
  // leaves the cache empty, and `GetShader` then asks the engine again.
  ClearCacheShaders();
  if (!shaders) return nullptr;
  for (const Ref<Shader>& shader : shaders) {
    // Shaders are found by name alone, so two with one name cannot both be kept.
    if (!shaderCache_.emplace(shader->name().text(), shader).second) {
      throw ArgumentException("An item with the same key has already been added. Key: " +
                              shader->name());
    }
  }
  return shaders;
}

Ref<Shader> ResourceFacade::GetShader(const String& name) const {
  // An empty cache means that no bundle restricts the choice. Once it holds a shader, an unknown
  // name gives null without asking the engine.
  if (shaderCache_.empty()) return Shader::Find(name);
  const auto found = shaderCache_.find(name.value());
  return found == shaderCache_.end() ? nullptr : found->second;
}

Array<Ref<ShaderVariantCollection>> ResourceFacade::GetAllShaderVariantCollection(
    const String& shaderFileName) {
  // The collections go to the caller only and leave the shader cache as it is.
  return Cast<Array<Ref<ShaderVariantCollection>>>(
      LoadAllOnce(shaderFileName, TypeOf<ShaderVariantCollection>()));
}

}  // namespace kr
