/*
 * Ties a quality setting to one type of volume effect. The base's Switch goes through the volumes
 * and asks effectType which effect to look for; the template supplies that answer, and the class
 * name, for each alias below. A setting finds no volumes by itself: the list must be put in
 * `volumes` before Switch is called.
 */
#pragma once

#include "platform/engine/rendering/volumes/volume.h"
#include "rendering/quality/quality_setting_base.h"

namespace kr {

/// Turns one kind of effect on at its levels and off at the others, in the volumes that its
/// `PostProcessSetting` hands it.
class VolumeComponentSettingBase : public Extends<VolumeComponentSettingBase, QualitySettingBase> {
 public:
  static constexpr TypeDecl kType =
      DeclareAbstractClass("Korvalith.Rendering.VolumeComponentSettingBase", Module::Rendering);

  // Changes the effect inside the shared profile, not in the volume, so volumes that share a
  // profile are affected together.
  void Switch(EnQualityLevel level) override;

  // Weak, so the setting does not keep the list alive. While it is unset or the list is gone,
  // Switch has nothing to go through and changes nothing.
  WeakRef<List<Ref<Volume>>> volumes;

 private:
  // Private, because only the base's Switch needs to call it; derived classes can override it all
  // the same.
  virtual const Type& effectType() const = 0;
};

/// The setting for the effects of one type.
template <FixedName Name, class Effect>
class VolumeComponentSetting final
    : public Extends<VolumeComponentSetting<Name, Effect>, VolumeComponentSettingBase> {
 public:
  // The name is part of the type, so two aliases with different names are separate classes even if
  // they share an effect.
  static constexpr TypeDecl kType = DeclareClass(Name, Module::Rendering);

 private:
  // For BloomSetting this is the type of Bloom, which Switch then looks up in each profile.
  const Type& effectType() const override { return TypeOf<Effect>(); }
};

using BloomSetting = VolumeComponentSetting<"Korvalith.Rendering.BloomSetting", Bloom>;
using ChannelMixerSetting =
    VolumeComponentSetting<"Korvalith.Rendering.ChannelMixerSetting", ChannelMixer>;
using ChromaticAberrationSetting =
    VolumeComponentSetting<"Korvalith.Rendering.ChromaticAberrationSetting", ChromaticAberration>;
using ColorAdjustmentsSetting =
    VolumeComponentSetting<"Korvalith.Rendering.ColorAdjustmentsSetting", ColorAdjustments>;
using ColorCurvesSetting =
    VolumeComponentSetting<"Korvalith.Rendering.ColorCurvesSetting", ColorCurves>;
using ColorLookupSetting =
    VolumeComponentSetting<"Korvalith.Rendering.ColorLookupSetting", ColorLookup>;
using DepthOfFieldSetting =
    VolumeComponentSetting<"Korvalith.Rendering.DepthOfFieldSetting", DepthOfField>;
using FilmGrainSetting = VolumeComponentSetting<"Korvalith.Rendering.FilmGrainSetting", FilmGrain>;
using GrayscaleSetting = VolumeComponentSetting<"Korvalith.Rendering.GrayscaleSetting", Grayscale>;
using LensDistortionSetting =
    VolumeComponentSetting<"Korvalith.Rendering.LensDistortionSetting", LensDistortion>;
using LiftGammaGainSetting =
    VolumeComponentSetting<"Korvalith.Rendering.LiftGammaGainSetting", LiftGammaGain>;
using MotionBlurSetting =
    VolumeComponentSetting<"Korvalith.Rendering.MotionBlurSetting", MotionBlur>;
using PaniniProjectionSetting =
    VolumeComponentSetting<"Korvalith.Rendering.PaniniProjectionSetting", PaniniProjection>;
using ShadowsMidtonesHighlightsSetting =
    VolumeComponentSetting<"Korvalith.Rendering.ShadowsMidtonesHighlightsSetting",
                           ShadowsMidtonesHighlights>;
using SplitToningSetting =
    VolumeComponentSetting<"Korvalith.Rendering.SplitToningSetting", SplitToning>;
using TiltShiftSetting = VolumeComponentSetting<"Korvalith.Rendering.TiltShiftSetting", TiltShift>;
using TonemappingSetting =
    VolumeComponentSetting<"Korvalith.Rendering.TonemappingSetting", Tonemapping>;
using VignetteSetting = VolumeComponentSetting<"Korvalith.Rendering.VignetteSetting", Vignette>;
using WhiteBalanceSetting =
    VolumeComponentSetting<"Korvalith.Rendering.WhiteBalanceSetting", WhiteBalance>;

}  // namespace kr
