/*
 * Fills an EffectController with inactive objects, then clicks its variants and checks which
 * objects become active.
 */
#include "base/members.h"
#include "framework/components/props/effect_controller.h"
#include "panel_test.h"
#include "platform/engine/services/screen.h"

namespace kr {
namespace {

using SeaPanelTest = PanelTest;

TEST_F(SeaPanelTest, TheSeaChangesOnlyWhenAVariantIsChosen) {
  Screen::SetResolution(450, 800);
  const auto panel = GameObject::Create()->AddComponent<EffectController>();
  // Reflection reaches each field of exactly the type GameObject, so a newly added one is filled
  // too.
  for (const auto& field : panel->GetType().members().fields()) {
    if (&field->fieldType() != &TypeOf<GameObject>()) continue;
    const auto sea = GameObject::Create();
    sea->SetActive(false);
    field->SetValue(panel.get(), sea.get());
  }
  Step(3);
  Click("海2");
  EXPECT_TRUE(panel->old_sea_without_foam->activeSelf());

  Click("白沫 顶点 海浪");
  // Choosing another variant must also switch off the previous one's object.
  EXPECT_FALSE(panel->old_sea_without_foam->activeSelf());
  EXPECT_TRUE(panel->foamy_sea->activeSelf() && panel->wind_wave->activeSelf());
  EXPECT_EQ(Controls("当前选择：海2 白沫 顶点 海浪").size(), 1);
}

}  // namespace
}  // namespace kr
