/*
 * Makes the rendering types known to the type system at startup, so that content can name them
 * even where no code does. InstallRenderingExtensions runs the group functions one after another,
 * each of which asks for the TypeOf of its types through MakeKnown. It then hands the engine a
 * callback to run before the first scene. A new type that only content refers to has to be added
 * to one of these lists.
 */
#include "rendering/rendering_extensions.h"

#include "platform/engine/scene/engine.h"
#include "rendering/config/base_util_runtime_cfg.h"
#include "rendering/config/rendering_layer_mask_setting.h"
#include "rendering/distortion/screen_space_distortion.h"
#include "rendering/editor/scene_exportor.h"
#include "rendering/editor/wind_wave_mesh_creator.h"
#include "rendering/features/cloud_renderer_feature.h"
#include "rendering/features/screen_space_projector_feature.h"
#include "rendering/features/update_keywords_renderer_feature.h"
#include "rendering/features/z_prepass_renderer_feature.h"
#include "rendering/mist/mist_component.h"
#include "rendering/overlay/overlay_background_component.h"
#include "rendering/overlay/overlay_background_renderer_feature.h"
#include "rendering/panel/render_quality_gm.h"
#include "rendering/panel/render_timing.h"
#include "rendering/profiling/perf_tools_runtime_cfg.h"
#include "rendering/quality/quality_setting_switcher.h"
#include "rendering/scene/custom_trail_renderer.h"
#include "rendering/scene/frustum_culling.h"
#include "rendering/scene/object_counter.h"
#include "rendering/scene/previewable_gradient.h"
#include "rendering/scene/render_settings_asset.h"
#include "rendering/scene/renderer_sorting.h"
#include "rendering/scene/terrain_component.h"
#include "rendering/scene/terrain_foliage_fx_field.h"
#include "rendering/scene/trail_renderer_restrict.h"
#include "rendering/settings/game_objects_setting.h"
#include "rendering/settings/material_properties_setting.h"
#include "rendering/settings/material_render_queue_setting_item.h"
#include "rendering/settings/post_process_setting.h"
#include "rendering/settings/render_texture_setting.h"
#include "rendering/settings/shader_keywords_setting.h"
#include "rendering/vertical_depth/vertical_depth_data.h"
#include "rendering/vertical_depth/vertical_depth_renderer_feature.h"
#include "rendering/water/water_helper.h"
#include "rendering/water/water_renderer_feature.h"
#include "rendering/water/water_wind_wave.h"
#include "rendering/water/wind_wave_motion_data.h"

namespace kr {

namespace {

/// No code refers to most of these types, so the linker would leave them out.
template <class... Types>
void MakeKnown() {
  (TypeOf<Types>(), ...);
}

// Covers the switcher, the settings it can hold and the items and effects those are made of, since
// content may name a type at each of these depths.
void MakeQualitySettingsKnown() {
  MakeKnown<QualitySettingSwitcher, GameObjectsSetting, MaterialPropertiesSetting,
            PostProcessSetting, RenderTextureSetting, ShaderKeywordsSetting>();
  // The material property items differ by value type, and each is a separate type that has to be
  // listed by itself.
  MakeKnown<BoolMaterialPropertySettingItem, FloatMaterialPropertySettingItem,
            IntMaterialPropertySettingItem, TextureMaterialPropertySettingItem,
            Vector4MaterialPropertySettingItem, MaterialRenderQueueSettingItem>();
  // No include above is named after one of these effects. They arrive through another header, so
  // an include that looks unneeded may be what declares them.
  MakeKnown<BloomSetting, ChannelMixerSetting, ChromaticAberrationSetting, ColorAdjustmentsSetting,
            ColorCurvesSetting, ColorLookupSetting, DepthOfFieldSetting, FilmGrainSetting,
            GrayscaleSetting, LensDistortionSetting, LiftGammaGainSetting, MotionBlurSetting,
            PaniniProjectionSetting, ShadowsMidtonesHighlightsSetting, SplitToningSetting,
            TiltShiftSetting, TonemappingSetting, VignetteSetting, WhiteBalanceSetting>();
}

void MakeFeaturesKnown() {
  // The z-prepass variants are types apart from the features they go with, so listing
  // CloudRendererFeature does not bring in CloudZPrepassRendererFeature.
  MakeKnown<CloudRendererFeature, CloudZPrepassRendererFeature, CustomRenderObjectsFeature,
            MistZPrepassRendererFeature, OverlayBackgroundRendererFeature, ScreenSpaceDistortion,
            ScreenSpaceProjectorFeature, UpdateKeywordsRendererFeature,
            VerticalDepthRendererFeature, WaterRendererFeature, ZPrepassRendererFeature>();
}

void MakeComponentsKnown() {
  // Most of these have a header of their own above; RenderPipelineCallback comes in through
  // another one.
  MakeKnown<CustomTrailRenderer, FrustumCulling, MistComponent, ObjectCounter,
            OverlayBackgroundComponent, PreviewableGradient, RendererSorting,
            RenderPipelineCallback, RenderSettingsAsset, TerrainComponent, TerrainFoliageFxField,
            TrailRendererRestrict, VerticalDepthData, WaterHelper, WaterWindWave,
            WindWaveMotionData>();
}

void MakeToolsKnown() {
  MakeKnown<PerfToolsRuntimeCfg, RenderQualityGM, RenderTiming, SceneExportor,
            WindWaveMeshCreator>();
  // These four also have no include named after them and rely on the headers above to declare
  // them.
  MakeKnown<CurvePath, MaterialCloner, Paintable, PaintableTexture>();
}

}  // namespace

void InstallRenderingExtensions() {
  MakeQualitySettingsKnown();
  MakeFeaturesKnown();
  MakeComponentsKnown();
  MakeToolsKnown();
  MakeKnown<BaseUtilRuntimeCfg, RenderingLayerMaskSetting>();
  // The function itself is passed, not called: the refresh waits until the engine reaches that
  // point, which is why this has to be installed before the engine starts.
  Engine::BeforeFirstScene(RenderingLayerMaskSetting::RefreshRenderingLayerMaskSetting);
}

}  // namespace kr
