#pragma once

#include "platform/engine/scene/behaviour.h"
#include "rendering/util/previewable_texture_curve.h"

namespace kr {

/// Publishes the four curves by which water and foliage shaders move in the wind.
class WindWaveMotionData : public Extends<WindWaveMotionData, Behaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.WindWaveMotionData", Module::Rendering);
  static void Reflect(MemberTable& members);

  /// Bakes and publishes them anew.
  void Init();
  void Clear();

  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void OnDestroy() override;

  Ref<PreviewableTextureCurve> waveMotionPrimaryTexture = New<PreviewableTextureCurve>();
  Ref<PreviewableTextureCurve> waveMotionNoiseStrengthTexture = New<PreviewableTextureCurve>();
  Ref<PreviewableTextureCurve> waveMotionAlphaTexture = New<PreviewableTextureCurve>();
  Ref<PreviewableTextureCurve> waveShapeTexture = New<PreviewableTextureCurve>();
};

}  // namespace kr
