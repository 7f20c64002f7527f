/*
 * Checks that rendering layer names and mask bits translate into each other, first from a shipped
 * JSON asset and then through direct registration.
 */
#include "feature_test.h"
#include "rendering/config/rendering_layer_mask.h"
#include "rendering/config/rendering_layer_mask_setting.h"

namespace kr {

namespace {

using ConfigTest = FeatureTest;
using Layers = RenderingLayerMask;

TEST_F(ConfigTest, AShortAssetNamesTheLayersThatItHas) {
  Ship("RenderingLayerMaskSetting.asset",
       R"({"$type": "Korvalith.Rendering.RenderingLayerMaskSetting", "m_RenderingLayerMasks": [
           {"layer": 31, "name": "Top"}, {"layer": 5, "name": "  "}, {"layer": 32, "name": "No"}]})");
  RenderingLayerMaskSetting::RefreshRenderingLayerMaskSetting();

  // 0x80000021 is bits 0, 5 and 31: the asset does not list 0, the blank name of 5 gives way to a
  // generated one, and 31 is Top.
  EXPECT_THAT(Layers::MaskToNames(0x80000021).ToVector(),
              testing::ElementsAre(String(), String("OverrideLayer5"), String("Top")));
  // Layer 32 lies beyond a 32-bit mask, so "No" adds no bit.
  EXPECT_EQ(Layers::NamesToMask(Array<String>::Of({"Top", "No"})), 0x80000000);
  EXPECT_EQ(Layers::LayerToName(32), "");
}

TEST_F(ConfigTest, AMissingAssetIsReported) {
  RenderingLayerMaskSetting::RefreshRenderingLayerMaskSetting();
  ExpectOneFailure("RenderingLayerMaskSetting not initialize probably");
}

TEST_F(ConfigTest, RenamingDropsTheOldNameOnlyIfItWasStillThatLayers) {
  Layers::Register(2, "Shared");
  Layers::Register(4, "Shared");
  Layers::Register(2, "Own");
  // The name had passed to layer 4, so renaming 2 must leave it there.
  EXPECT_EQ(Layers::NameToLayer("Shared"), 4);
  Layers::Deregister(4);
  EXPECT_EQ(Layers::NameToMask("Shared"), 0);
}

}  // namespace

}  // namespace kr
