/*
 * Draws the panel on each GUI pass and turns its clicks into visible objects. The variant table
 * ties each button to one sea object and says whether the waves go with it. A click on a variant
 * hides everything and then shows that entry, and value_index keeps its place in the table for the
 * line with the current choice.
 */
#include "framework/components/props/effect_controller.h"

#include <fmt/format.h>

#include "base/members.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/rendering/components/camera.h"

namespace kr {

namespace {

using Controller = EffectController;

// The sea is a pointer to a member, so one constant table serves every controller. Several entries
// share a sea and differ only in the waves.
struct Variant {
  const char* label;
  Ref<GameObject> Controller::*sea;
  bool hasWaves;
};

constexpr int kFontSize = 24;
// Entries 0 to 3 belong to the first sea and the rest to the second. Entries added to the first
// sea must go before the others and raise this number.
constexpr int kFirstSeaVariants = 4;
constexpr Variant kVariants[] = {
    {"基础", &Controller::old_sea_without_foam, false},
    {"白沫", &Controller::old_sea, false},
    {"海浪", &Controller::old_sea_without_foam, true},
    {"海浪 白沫", &Controller::old_sea, true},
    {"基础", &Controller::foamy_sea_without_foam_without_gerstner, false},
    {"白沫", &Controller::foamy_sea_with_foam_without_gerstner, false},
    {"顶点", &Controller::foamy_sea_without_foam_with_gerstner, false},
    {"白沫 顶点", &Controller::foamy_sea, false},
    {"基础 海浪", &Controller::foamy_sea_without_foam_without_gerstner, true},
    {"白沫 海浪", &Controller::foamy_sea_with_foam_without_gerstner, true},
    {"顶点 海浪", &Controller::foamy_sea_without_foam_with_gerstner, true},
    {"白沫 顶点 海浪", &Controller::foamy_sea, true},
};
constexpr int kVariantCount = std::ssize(kVariants);

}  // namespace

void EffectController::Reflect(MemberTable& members) {
  members.Field<&EffectController::wind_wave>("wind_wave");
  members.Field<&EffectController::old_sea>("old_sea");
  members.Field<&EffectController::old_sea_without_foam>("old_sea_without_foam");
  members.Field<&EffectController::foamy_sea_without_foam_without_gerstner>(
      "foamy_sea_without_foam_without_gerstner");
  members.Field<&EffectController::foamy_sea_with_foam_without_gerstner>(
      "foamy_sea_with_foam_without_gerstner");
  members.Field<&EffectController::foamy_sea_without_foam_with_gerstner>(
      "foamy_sea_without_foam_with_gerstner");
  members.Field<&EffectController::foamy_sea>("foamy_sea");
  members.Field<&EffectController::button_state>("button_state");
  members.Field<&EffectController::value_index>("value_index");
}

// Needs wind_wave and all the sea objects to be assigned. Seas that the table names twice are
// hidden twice, which changes nothing. It leaves button_state alone, so the list stays open.
void EffectController::reset() {
  wind_wave->SetActive(false);
  for (const Variant& variant : kVariants) (this->*variant.sea)->SetActive(false);
  value_index = 0;
}

void EffectController::OnEnable() {
  Gui::Start();
}

void EffectController::OnGUI() {
  // The first variant is shown on the first GUI pass only; later passes keep what was chosen.
  if (!std::exchange(hasShown_, true)) Show(0);
  // Set on every pass, so a camera that becomes the main one later gets it too.
  if (const Ref<Camera> camera = Camera::main()) camera->depthTextureMode = DepthTextureMode::Depth;

  Gui::SetFontSize(kFontSize);
  const GuiGroup row(GuiGroup::Direction::Row);
  {
    const GuiGroup column(GuiGroup::Direction::Column);
    if (Gui::Button("海1")) {
      reset();
      button_state = 1;
    }
    if (button_state == 1) DrawVariants(0, kFirstSeaVariants);
    if (Gui::Button("海2")) button_state = 2;
    if (button_state == 2) DrawVariants(kFirstSeaVariants, kVariantCount - kFirstSeaVariants);
  }
  // The index is -1 until something is shown, and a reflected field can hold other values, so it
  // is checked before it reaches the table.
  if (value_index >= 0 && value_index < kVariantCount)
    Gui::Button(fmt::format("当前选择：海{} {}", button_state, kVariants[value_index].label));
}

// Only switches things on. Whatever was visible before stays so unless reset() ran first.
void EffectController::Show(int variant) {
  (this->*kVariants[variant].sea)->SetActive(true);
  if (kVariants[variant].hasWaves) wind_wave->SetActive(true);
  value_index = variant;
}

void EffectController::DrawVariants(int first, int count) {
  for (int variant = first; variant < first + count; ++variant) {
    if (!Gui::Button(kVariants[variant].label)) continue;
    // Must come before Show, as it hides the seas and sets value_index to 0. A click on entry 8
    // then shows its sea and the waves and leaves the index at 8.
    reset();
    Show(variant);
  }
}

}  // namespace kr
