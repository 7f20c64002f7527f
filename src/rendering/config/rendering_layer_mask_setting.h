#pragma once

#include "base/list.h"
#include "platform/engine/scene/serialization_hooks.h"
#include "rendering/config/kor_singleton_cfg_base.h"

namespace kr {

/// The authored name of one rendering layer.
class RenderingLayerMaskItem : public Extends<RenderingLayerMaskItem> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.RenderingLayerMaskItem", Module::Rendering);
  static void Reflect(MemberTable& members);

  /// For an editor: trims the name and registers it.
  void OnValueChanged();

  int layer = 0;
  String name = "";
  String description = "";
};

/// Names the rendering layers when it is loaded.
class RenderingLayerMaskSetting
    : public Extends<RenderingLayerMaskSetting, KorSingletonCfgBase, ISerializationHooks> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.RenderingLayerMaskSetting", Module::Rendering);
  static void Reflect(MemberTable& members);

  /// Null if the game has none.
  static Ref<RenderingLayerMaskSetting> instance() {
    return InstanceOf<RenderingLayerMaskSetting>();
  }
  /// Loads the asset, or logs that it is missing. Runs before the first scene.
  static void RefreshRenderingLayerMaskSetting();

  void OnBeforeSerialize() override;
  void OnAfterDeserialize() override;

 private:
  ListRef<Ref<RenderingLayerMaskItem>> items_;
};

}  // namespace kr
