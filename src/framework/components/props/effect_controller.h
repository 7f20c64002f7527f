#pragma once

#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// A debug panel that switches between the variants of two seas.
class EffectController : public Extends<EffectController, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("EffectController", Module::FrameworkExt);
  static void Reflect(MemberTable& members);

  /// Hides every variant.
  void reset();

  void OnEnable() override;
  void OnGUI() override;

  Ref<GameObject> wind_wave;
  Ref<GameObject> old_sea;
  Ref<GameObject> old_sea_without_foam;
  Ref<GameObject> foamy_sea_without_foam_without_gerstner;
  Ref<GameObject> foamy_sea_with_foam_without_gerstner;
  Ref<GameObject> foamy_sea_without_foam_with_gerstner;
  Ref<GameObject> foamy_sea;
  int button_state = 1;  ///< The sea whose variants are listed: 1 or 2.
  int value_index = -1;  ///< The chosen variant, counted over both seas.

 private:
  void Show(int variant);
  void DrawVariants(int first, int count);

  bool hasShown_ = false;
};

}  // namespace kr
