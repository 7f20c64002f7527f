#include "bindings/wrap/rows.h"
#include "framework/components/lightmaps/lightmap_auto_setter.h"
#include "framework/components/materials/material_float_param_driver.h"
#include "framework/components/materials/material_shader_changer.h"
#include "framework/components/materials/model_material_replace_component.h"
#include "framework/components/materials/normal_renderer_color_adjustor.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/packages/tweening/single_tween.h"

namespace kr {
namespace {

void Describe(Wrap<MaterialFloatParamDriver>& w) {
  w.Constructor<>();
  w.Field<&MaterialFloatParamDriver::paramName>("paramName");
  w.Field<&MaterialFloatParamDriver::startVal>("startVal");
  w.Field<&MaterialFloatParamDriver::endVal>("endVal");
  w.Field<&MaterialFloatParamDriver::duration>("duration");
}

void Describe(Wrap<MaterialShaderChanger>& w) {
  w.Constructor<>();
  w.Method<&MaterialShaderChanger::Replace>("Replace", 118762150);
  w.Method<&MaterialShaderChanger::Reset>("Reset", 1687759815);
  w.Field<&MaterialShaderChanger::renderers>("renderers", 4147619162);
  w.Field<&MaterialShaderChanger::newShader>("newShader", 600914937);
  w.Field<&MaterialShaderChanger::oldShaders>("oldShaders", 1560942477);
}

void Describe(Wrap<ModelMaterialReplaceComponent::ModelRendererGroup>& w) {
  using Self = ModelMaterialReplaceComponent::ModelRendererGroup;
  w.Constructor<>();
  w.Field<&Self::renderer>("renderer", 4152390381);
  w.Field<&Self::replaceMaterials>("replaceMaterials", 3412804919);
}

void Describe(Wrap<ModelMaterialReplaceComponent>& w) {
  using Self = ModelMaterialReplaceComponent;
  w.Constructor<>();
  w.Method<&Self::ExchangeMaterial>("ExchangeMaterial(useReplacement)", 952567520);
  w.Field<&Self::renderers>("renderers", 1231587987);
}

void Describe(Wrap<NormalRendererColorAdjustor>& w) {
  using Self = NormalRendererColorAdjustor;
  w.Constructor<>();
  w.Static<&Self::ResetAll>("ResetAll", 790702681);
  w.Method<&Self::GetColor>("GetColor", 2534323991);
  w.Method<&Self::SetColor>("SetColor(color)", 2559045537);
  w.Method<&Self::SetColorAlpha>("SetColorAlpha(alphaTo)", 2924394810);
  w.Method<&Self::SetColorParamName>("SetColorParamName(name)", 187670792);
  w.Method<&Self::TweenColor>("TweenColor(endValue, duration)", 892930);
  w.Field<&Self::renderers>("renderers", 4147619162);
  w.Field<&Self::transparentRendererQueue>("transparentRendererQueue");
  w.Field<&Self::transparentShader>("transparentShader", 600914937);
}

void Describe(Wrap<LightmapAutoSetter>& w) {
  w.Constructor<>();
  w.Field<&LightmapAutoSetter::lightmaps>("lightmaps", 1645848998);
}

}  // namespace

void AddMaterialEffectRows(Rows& rows) {
  rows.Add<MaterialFloatParamDriver>(Describe);
  rows.Add<MaterialShaderChanger>(Describe);
  rows.Add<ModelMaterialReplaceComponent::ModelRendererGroup>(Describe);
  rows.Add<ModelMaterialReplaceComponent>(Describe);
  rows.Add<NormalRendererColorAdjustor>(Describe);
  rows.Add<LightmapAutoSetter>(Describe);
}

}  // namespace kr
