#pragma once

#include "base/type_decl.h"

namespace kr {

/// The kind of an asset, which decides the extension of its load key.
enum class ResourceType {
  Prefab,  ///< A template; loading it gives a new instance.
  Material,
  Shader,
  Texture,
  TextAsset,
  SpriteAtlas,
  AnimatorOverrideController,
  AnimatorController,
  AnimationClip,
  Other,
};

constexpr TypeDecl DeclareType(ResourceType) {
  return DeclareEnum("ResourceType", Module::Framework);
}

}  // namespace kr
