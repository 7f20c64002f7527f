#include "feature_test.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "rendering/features/screen_space_projector_feature.h"
#include "rendering/objects/custom_render_objects_feature.h"
#include "rendering/quality/quality_setting_switcher.h"
#include "rendering/quality/render_feature_state_register.h"
#include "rendering/quality/render_state_register_center.h"
#include "rendering/settings/game_objects_setting.h"
#include "rendering/settings/material_properties_setting.h"
#include "rendering/settings/material_render_queue_setting_item.h"
#include "rendering/settings/post_process_setting.h"
#include "rendering/settings/render_texture_setting.h"
#include "rendering/settings/shader_keywords_setting.h"

namespace kr {

namespace {

using enum EnQualityLevel;

/// Writes down the levels that it is switched to.
struct LevelWitness : QualitySettingGroup {
  void Switch(EnQualityLevel level) override { levels.push_back(level); }

  std::vector<EnQualityLevel> levels;
};

class QualityTest : public FeatureTest {
 protected:
  static void SwitchTo(EnQualityLevel level) {
    RenderQualitySetting::SwitchQualityLevel(level, true);
  }

  template <class Setting>
  static Ref<Setting> OnAt(QualityLevelFlags flags) {
    const Ref<Setting> setting = New<Setting>();
    setting->flags = flags;
    return setting;
  }

  static Ref<GameObject> AddSwitcher(std::initializer_list<Ref<QualitySettingGroup>> groups,
                                     const Ref<GameObject>& object = GameObject::Create()) {
    object->AddComponent<QualitySettingSwitcher>([&](QualitySettingSwitcher& switcher) {
      switcher.qualitySettings = List<Ref<QualitySettingGroup>>::Of(groups);
    });
    return object;
  }

  /// A group at the high level that writes one local property item.
  template <class Item>
  static Ref<MaterialPropertiesSetting> LocalProperty(const String& name,
                                                      decltype(Item::value) value) {
    const auto item = New<Item>();
    item->attribute = name;
    item->value = value;
    item->local = true;
    const auto setting = OnAt<MaterialPropertiesSetting>(QualityLevelFlags::High);
    setting->attributes = List<Ref<MaterialPropertySettingItemBase>>::Of({nullptr, item});
    return setting;
  }
};

TEST_F(QualityTest, AuthoredKeywordsAndPropertiesFollowTheLevel) {
  Ship("quality.prefab", R"({"components": [{
    "$type": "Korvalith.Rendering.QualitySettingSwitcher", "qualitySettings": [null,
      {"$type": "Korvalith.Rendering.ShaderKeywordsSetting", "flags": "High",
       "keywords": [{"keywords": "_FANCY"}, {"keywords": " "}, null]},
      {"$type": "Korvalith.Rendering.MaterialPropertiesSetting", "flags": "Low", "attributes": [
        {"$type": "Korvalith.Rendering.BoolMaterialPropertySettingItem",
         "attribute": "_Blue", "value": true}]}]}]})");
  AddQuad(Custom(R"(@keywords _FANCY
@pass DefaultUnlit
@fragment
uniform float _Blue;
void main() {
  kr_Output = vec4(0.0, 0.0, _Blue, 1.0);
#ifdef _FANCY
  kr_Output.r = 1.0;
#endif
})"));
  EXPECT_EQ(RenderQualitySetting::currentLevel(), Unknown);
  EngineObject::Instantiate(BuiltInResources::Load<GameObject>("quality"));
  EXPECT_EQ(RenderQualitySetting::currentLevel(), High);
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::red()));

  // The property is not undone at a level that says nothing about it.
  for (const auto& [level, color] : {std::pair(Medium, Color::black()),
                                     {Low, Color::blue()},
                                     {High, Color::magenta()},
                                     {Unknown, Color::blue()},
                                     {EnQualityLevel(36), Color::magenta()}}) {
    SwitchTo(level);
    Step();
    EXPECT_THAT(At(0, 0), LooksLike(color)) << static_cast<int>(level);
  }
}

TEST_F(QualityTest, ASwitcherShownOrHiddenByASwitchSeesOnlyTheLevelsItIsOnAt) {
  const auto witness = New<LevelWitness>();
  const Ref<GameObject> nested = GameObject::Create();
  const auto shown = OnAt<GameObjectsSetting>(QualityLevelFlags::Low);
  shown->objects = List<Ref<GameObject>>::Of({nullptr, nested});
  AddSwitcher({shown});
  AddSwitcher({witness}, nested);

  for (const EnQualityLevel level : {Low, Medium, Low}) SwitchTo(level);
  EXPECT_THAT(witness->levels, testing::ElementsAre(Low, Low));
}

TEST_F(QualityTest, ASwitcherThatHidesItselfHoldsNothing) {
  const Ref<GameObject> object = GameObject::Create();
  const auto hider = OnAt<GameObjectsSetting>(QualityLevelFlags::High);
  hider->objects = List<Ref<GameObject>>::Of({object});
  AddSwitcher({hider, OnAt<RenderTextureSetting>(QualityLevelFlags::All)}, object);
  EXPECT_TRUE(RenderQualitySetting::requireDepthTexture());

  SwitchTo(Low);
  EXPECT_FALSE(RenderQualitySetting::requireDepthTexture());
  EXPECT_TRUE(QualitySettingSwitcherCenter::qualitySettingSwitcheres().empty());
}

TEST_F(QualityTest, TheCameraHasATextureWhileSomeoneRequiresItAndTheAssetOffersIt) {
  const auto cameraData = camera->gameObject()->AddComponent<PerCameraData>();
  Pipeline().requiresDepthTexture = true;
  const auto opaque = OnAt<RenderTextureSetting>(QualityLevelFlags::All);
  opaque->type = RenderTextureType::Opaque;
  const auto first = AddSwitcher({OnAt<RenderTextureSetting>(QualityLevelFlags::All), opaque});
  const auto second = AddSwitcher({OnAt<RenderTextureSetting>(QualityLevelFlags::All)});
  const auto& registers = RenderStateRegisterCenter::Get().renderStateRegisters;
  EXPECT_EQ(registers->Get("DepthTextureStateRegister")->ToString(), "2");
  EXPECT_EQ(cameraData->opaqueTextureOption, CameraOption::Off);

  first->SetActive(false);
  EXPECT_EQ(cameraData->depthTextureOption, CameraOption::On);
  EngineObject::DestroyImmediate(second);
  EXPECT_EQ(cameraData->depthTextureOption, CameraOption::Off);
}

TEST_F(QualityTest, EffectsFollowTheirOwnLevels) {
  const auto profile = New<VolumeProfile>();
  const auto bloom = profile->Add<Bloom>();
  const auto vignette = profile->Add<Vignette>();
  GameObject::Create()->AddComponent<Volume>();
  GameObject::Create()->AddComponent<Volume>()->sharedProfile = profile;
  const auto post = OnAt<PostProcessSetting>(QualityLevelFlags::High);
  post->postProcessStates =
      List<Ref<VolumeComponentSettingBase>>::Of({OnAt<BloomSetting>(QualityLevelFlags::Low)});
  AddSwitcher({post});
  EXPECT_TRUE(RenderQualitySetting::requirePostProcess());
  EXPECT_FALSE(bloom->active);
  EXPECT_TRUE(vignette->active);

  SwitchTo(Low);
  EXPECT_FALSE(RenderQualitySetting::requirePostProcess());
  EXPECT_TRUE(bloom->active);
}

TEST_F(QualityTest, TheEffectsOfALevelShowInTheFrame) {
  camera->gameObject()->AddComponent<PerCameraData>();
  const auto profile = New<VolumeProfile>();
  profile->Add<Grayscale>()->setWeight(1);
  const auto vignette = profile->Add<Vignette>();
  vignette->intensity = 1;
  vignette->color = Color::blue();
  GameObject::Create()->AddComponent<Volume>()->sharedProfile = profile;
  constexpr auto kHighAndMedium = static_cast<QualityLevelFlags>(16 | 4);
  const auto post = OnAt<PostProcessSetting>(kHighAndMedium);
  post->postProcessStates =
      List<Ref<VolumeComponentSettingBase>>::Of({OnAt<GrayscaleSetting>(QualityLevelFlags::High),
                                                 OnAt<VignetteSetting>(QualityLevelFlags::Medium)});
  AddSwitcher({post});
  AddQuad(Solid(Color::red()), {}, {8, 8});

  const Color grey = {0.2126f, 0.2126f, 0.2126f};
  const struct {
    EnQualityLevel level;
    Color middle;
    Color corner;
  } cases[] = {
      {High, grey, grey},
      {Medium, Color::red(), Color::blue()},
      {Low, Color::red(), Color::red()},  // Post-processing is off, whatever the effects say.
  };
  for (const auto& each : cases) {
    SwitchTo(each.level);
    Step();
    EXPECT_THAT(At(0, 0), LooksLike(each.middle)) << static_cast<int>(each.level);
    EXPECT_THAT(At(3.9f, 3.9f), LooksLike(each.corner)) << static_cast<int>(each.level);
  }
}

TEST_F(QualityTest, AFeatureRegisterSwitchesDerivedFeaturesToo) {
  const auto derived = AddFeature<ScreenSpaceProjectorFeature>([](auto&) {});
  const auto other = AddFeature<RenderObjectsFeature>([](auto&) {});
  const auto held = New<RenderFeatureStateRegister<CustomRenderObjectsFeature>>();
  EXPECT_FALSE(derived->isActive());
  EXPECT_TRUE(other->isActive());

  held->Register(camera);
  EXPECT_EQ(held->Register(camera), 1);
  EXPECT_TRUE(derived->isActive());
  EXPECT_EQ(held->Register(camera, false), 0);
  EXPECT_FALSE(derived->isActive());
}

TEST_F(QualityTest, BlendPresetsKeepTheirQueuesInRangeAndReachTheMaterial) {
  using enum BlendModePreset;
  const auto item = New<MaterialRenderQueueSettingItem>();
  for (const auto& [preset, offset, queue] : {std::tuple(Opaque, 0, -1),
                                              {Cutout, 100, 2500},
                                              {Transparent, INT_MAX, 3999},
                                              {BlendModePreset(9), 9000, 5000},
                                              {Fade, -600, 2501}}) {
    item->preset = preset;
    item->offset = offset;
    item->ApplyBlendModePreset();
    EXPECT_EQ(item->queue, queue);
  }
  const auto material = New<Material>(Shader::Find("Lit"));
  item->Apply(List<Ref<Renderer>>::Of({AddQuad(nullptr), AddQuad(material)}), nullptr);
  EXPECT_EQ(material->renderQueue(), 2501);
  EXPECT_EQ(material->GetInt("_DstBlend"), 10);
  EXPECT_EQ(material->GetTag("RenderType"), "Transparent");
  EXPECT_TRUE(material->IsKeywordEnabled("_ALPHABLEND_ON"));
}

TEST_F(QualityTest, LocalItemsReachTheRenderersSharedMaterialsAndTheListedOnesOnly) {
  const Ref<Texture> detail = New<Texture2D>(2, 2);
  const auto keyword = [](const String& name, bool local) {
    const auto item = New<ShaderKeywordsSettingItem>();
    item->keywords = name;
    item->local = local;
    const auto setting = OnAt<ShaderKeywordsSetting>(QualityLevelFlags::High);
    setting->keywords = List<Ref<ShaderKeywordsSettingItem>>::Of({item, nullptr});
    return setting;
  };
  using Lists = std::pair<ListRef<Ref<Renderer>>, ListRef<Ref<Material>>>;
  // Each call makes another group, for those lists.
  const auto aim = [](auto make) {
    return [make](const Lists& lists) {
      const auto setting = make();
      std::tie(setting->renderers, setting->materials) = lists;
      return Ref<QualitySettingGroup>(setting);
    };
  };
  const struct {
    const char* item;
    std::function<Ref<QualitySettingGroup>(const Lists&)> make;
    std::function<bool(const ShaderProperties&)> holds;  // The materials' and the globals'.
    bool offElsewhere = false;  // Keywords are switched off at the other levels; values stay.
  } cases[] = {
      {"local keyword", aim([&] { return keyword("_LOCAL_FANCY", true); }),
       [](const ShaderProperties& properties) {
         const auto* material = dynamic_cast<const Material*>(&properties);
         return material ? material->IsKeywordEnabled("_LOCAL_FANCY")
                         : Shader::IsKeywordEnabled("_LOCAL_FANCY");
       },
       true},
      {"float",
       aim([] { return LocalProperty<FloatMaterialPropertySettingItem>("_Gloss", 0.25f); }),
       [](const ShaderProperties& properties) { return properties.GetFloat("_Gloss") == 0.25f; }},
      {"int", aim([] { return LocalProperty<IntMaterialPropertySettingItem>("_Steps", 7); }),
       [](const ShaderProperties& properties) { return properties.GetInt("_Steps") == 7; }},
      {"vector4", aim([] {
         return LocalProperty<Vector4MaterialPropertySettingItem>("_Tint", {1, 2, 3, 4});
       }),
       [](const ShaderProperties& properties) {
         return properties.GetVector("_Tint") == Vector4{1, 2, 3, 4};
       }},
      {"texture",
       aim([&] { return LocalProperty<TextureMaterialPropertySettingItem>("_Detail", detail); }),
       [&](const ShaderProperties& properties) {
         return properties.GetTexture("_Detail") == detail;
       }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.item);
    SwitchTo(Low);
    const auto shared = New<Material>(Shader::Find("Unlit"));
    const auto listed = New<Material>(Shader::Find("Unlit"));
    const auto other = New<Material>(Shader::Find("Unlit"));
    AddQuad(other);
    AddSwitcher({each.make({List<Ref<Renderer>>::Of({nullptr, AddQuad(nullptr), AddQuad(shared)}),
                            List<Ref<Material>>::Of({nullptr, listed})}),
                 each.make({nullptr, nullptr}), each.make({New<List<Ref<Renderer>>>(), nullptr})});
    EXPECT_FALSE(each.holds(*shared));

    SwitchTo(High);
    EXPECT_TRUE(each.holds(*shared));
    EXPECT_TRUE(each.holds(*listed));
    EXPECT_FALSE(each.holds(*other));
    EXPECT_FALSE(each.holds(Shader::globals()));

    SwitchTo(Medium);
    EXPECT_EQ(each.holds(*shared), !each.offElsewhere);
    EXPECT_EQ(each.holds(*listed), !each.offElsewhere);
  }

  // A global keyword of the same setting stays off the materials.
  const auto global = keyword("_GLOBAL_FANCY", false);
  const auto material = New<Material>(Shader::Find("Unlit"));
  global->materials = List<Ref<Material>>::Of({material});
  AddSwitcher({global});
  SwitchTo(High);
  EXPECT_TRUE(Shader::IsKeywordEnabled("_GLOBAL_FANCY"));
  EXPECT_FALSE(material->IsKeywordEnabled("_GLOBAL_FANCY"));
}

TEST_F(QualityTest, ARenderTextureSettingOfAnotherTypeHoldsNothingAndItsDisableLetsGoOfAll) {
  const auto registers = [] {
    const RenderStateRegisterCenter& center = RenderStateRegisterCenter::Get();
    return center.depthTexture->ToString() + center.depthNormalTexture->ToString() +
           center.opaqueTexture->ToString();
  };
  const auto unknown = OnAt<RenderTextureSetting>(QualityLevelFlags::All);
  unknown->type = RenderTextureType(7);
  const auto negative = OnAt<RenderTextureSetting>(QualityLevelFlags::All);
  negative->type = RenderTextureType(-1);
  const auto retyped = OnAt<RenderTextureSetting>(QualityLevelFlags::All);
  retyped->type = RenderTextureType::DepthNormal;
  const auto object = AddSwitcher({unknown, negative, retyped});
  EXPECT_EQ(registers(), "010");

  // Once of a type that names no texture, its switches leave alone what it holds.
  retyped->type = RenderTextureType(3);
  SwitchTo(Low);
  EXPECT_EQ(registers(), "010");
  object->SetActive(false);
  EXPECT_EQ(registers(), "000");
}

}  // namespace

}  // namespace kr
