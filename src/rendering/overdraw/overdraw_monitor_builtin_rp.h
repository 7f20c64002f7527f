#pragma once

#include "rendering/overdraw/overdraw_monitor.h"

namespace kr {

/// Counts by giving its camera a replacement shader, for which hidden fragments count too.
class OverdrawMonitorBuiltinRP : public Extends<OverdrawMonitorBuiltinRP, OverdrawMonitor> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.PerfTools.OverdrawMonitorBuiltinRP", Module::Rendering);

  /// Null counts everything, whatever its tags.
  void SetReplacementTag(const String& tag) override { replacementTag_ = tag; }
  void ResetReplacementTag() override { replacementTag_ = "RenderType"; }
  String GetCurReplacementTag() const override { return replacementTag_; }

 private:
  void AwakeInternal() override;
  void OnEnableInternal() override;
  void OnDisableInternal() override;
  void RecreateTexture() override;
  void SetCameraTarget() override;
  void OnPostRender(const Ref<Camera>& camera);

  Ref<Shader> replacementShader_;
  String replacementTag_;
};

}  // namespace kr
