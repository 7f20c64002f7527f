#pragma once

#include "platform/engine/scene/game_object.h"
#include "rendering/quality/quality_setting_base.h"

namespace kr {

/// Shows scene objects at its levels and hides them at the others.
class GameObjectsSetting : public Extends<GameObjectsSetting, QualitySettingGroup> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.GameObjectsSetting", Module::Rendering);
  static void Reflect(MemberTable& members);

  void Switch(EnQualityLevel level) override;

  ListRef<Ref<GameObject>> objects;
};

}  // namespace kr
