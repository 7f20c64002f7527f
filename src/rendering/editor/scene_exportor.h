#pragma once

#include "base/list.h"
#include "base/members.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

/// The settings of a scene's export, kept with the scene for the editor.
class SceneExportor : public Extends<SceneExportor, Component> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.SceneExportor", Module::Rendering);
  static void Reflect(MemberTable& members) {
    members.Field<&SceneExportor::excludes>("excludes");
    members.Field<&SceneExportor::exported>("exported");
  }

  ListRef<Ref<GameObject>> excludes = New<List<Ref<GameObject>>>();
  Ref<GameObject> exported;
};

}  // namespace kr
