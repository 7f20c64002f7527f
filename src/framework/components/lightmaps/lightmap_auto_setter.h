#pragma once

#include "base/array.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Texture2D;

/// Makes its textures the scene's lightmaps when it starts.
class LightmapAutoSetter : public Extends<LightmapAutoSetter, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("LightmapAutoSetter", Module::Framework);
  static void Reflect(MemberTable& members);

  /// A missing texture keeps its index.
  static void Install(const Array<Ref<Texture2D>>& textures);

  void Start() override;

  Array<Ref<Texture2D>> lightmaps;
};

}  // namespace kr
