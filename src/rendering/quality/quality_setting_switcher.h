#pragma once

#include "base/function_ref.h"
#include "base/list.h"
#include "platform/engine/scene/behaviour.h"
#include "rendering/quality/quality_setting_base.h"

namespace kr {

/// Keeps its settings at the current quality level while it is enabled.
class QualitySettingSwitcher : public Extends<QualitySettingSwitcher, Behaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.QualitySettingSwitcher", Module::Rendering);
  static void Reflect(MemberTable& members);

  int executionOrder() const override { return 9999; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  ListRef<Ref<QualitySettingGroup>> qualitySettings;

 private:
  friend struct QualitySettingSwitcherCenter;

  void SwitchInternal(EnQualityLevel level);
  void TellGroups(FunctionRef<void(QualitySettingGroup&)> tell);
  void DisableGroups();
};

/// Knows the enabled switchers.
struct QualitySettingSwitcherCenter {
  /// In the order in which they were enabled.
  static const std::vector<Ref<QualitySettingSwitcher>>& qualitySettingSwitcheres();

  /// Settings may enable and disable switchers meanwhile.
  static void Switch(EnQualityLevel level);
};

}  // namespace kr
