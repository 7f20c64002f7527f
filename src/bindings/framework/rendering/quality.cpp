/*
 * Binds the render quality controls for scripts. RenderQualitySetting offers functions that act on
 * quality and properties that report its state, while RuntimeQualitySettings gets and sets
 * pipeline asset values by field name. The functions of both types are static, and the second type
 * also has a constructor. AddQualityRows registers the pair.
 */
#include "bindings/wrap/rows.h"
#include "rendering/quality/render_quality_setting.h"
#include "rendering/quality/runtime_quality_settings.h"

namespace kr {

namespace {

void Describe(Wrap<RenderQualitySetting>& w) {
  using Quality = RenderQualitySetting;
  w.Static<&Quality::SwitchQualityLevel>("SwitchQualityLevel(level, applyExpensiveChanges)",
                                         1229097301);
  w.Static<&Quality::ToggleRenderQualityGM>("ToggleRenderQualityGM", 1789140073);
  w.Static<&Quality::UpdateMainCameraState>("UpdateMainCameraState", 116455927);
  // This property and the ones after it have no setter. A script changes the level by calling a
  // function such as SwitchQualityLevel, not by assigning CurrentLevel.
  w.Property<&Quality::currentLevel>("CurrentLevel", 3279144203);
  w.Property<&Quality::deviceLevel>("DeviceLevel", 3966676574);
  w.Property<&Quality::isLowDevice>("IsLowDevice", 1635036679);
  w.Property<&Quality::requireDepthTexture>("RequireDepthTexture", 1275284610);
  w.Property<&Quality::requireDepthNormalTexture>("RequireDepthNormalTexture", 2268114445);
  w.Property<&Quality::requireOpaqueTexture>("RequireOpaqueTexture", 3147536439);
  w.Property<&Quality::requirePostProcess>("RequirePostProcess", 1375515596);
}

void Describe(Wrap<RuntimeQualitySettings>& w) {
  using Settings = RuntimeQualitySettings;
  w.Constructor<>();
  w.Static<&Settings::SyncCurrentSettingField>("SyncCurrentSettingField", 4199009160);
  // The field is picked by a name at run time, so the compiler cannot notice when a script's name
  // no longer matches a field.
  w.Static<&Settings::SetPipelineAssetValue>("SetPipelineAssetValue(fieldName, value)", 871592127);
  w.Static<&Settings::GetPipelineAssetValue>("GetPipelineAssetValue(fieldName)", 4251078657);
}

}  // namespace

void AddQualityRows(Rows& rows) {
  rows.Add<RenderQualitySetting>(Describe);
  rows.Add<RuntimeQualitySettings>(Describe);
}

}  // namespace kr
