/*
 * Writes blending, depth writing, render queue, tag and keywords from the item's fields into a
 * material. The fields are authored directly or filled by ApplyBlendModePreset, which copies a row
 * of the preset table and works out the queue. Apply reads neither `preset` nor `offset`, so a
 * change to them reaches materials only after ApplyBlendModePreset has run again.
 */
#include "rendering/settings/material_render_queue_setting_item.h"

#include <algorithm>

#include "base/members.h"

namespace kr {

namespace {

struct QueueRule {
  // Adds in 64 bits, so that a huge offset is clamped and does not overflow. In the cutout row an
  // offset of 20 gives 2470, and one of 100 gives 2550, cut to 2500.
  int For(int offset) const {
    return static_cast<int>(std::clamp<int64_t>(int64_t{base} + offset, lowest, highest));
  }

  int base;
  int lowest;
  int highest;
};

struct Preset {
  const char* tag;
  BlendFactor source;
  BlendFactor destination;
  bool writesDepth;
  QueueRule queue;
};

using enum BlendFactor;

// In the order of `BlendModePreset`.
constexpr Preset kPresets[] = {
    {"", One, Zero, true, {-1, -1, 2449}},
    {"TransparentCutout", One, Zero, true, {2450, 2450, 2500}},
    {"Transparent", SrcAlpha, OneMinusSrcAlpha, false, {3000, 2501, 3999}},
    {"Transparent", One, OneMinusSrcAlpha, false, {3000, 2501, 3999}},
};
constexpr QueueRule kQueueWithoutPreset = {-1, -1, 5000};

}  // namespace

void MaterialRenderQueueSettingItem::Reflect(MemberTable& members) {
  members.Field<&MaterialRenderQueueSettingItem::overrideTag>("overrideTag");
  members.Field<&MaterialRenderQueueSettingItem::srcBlend>("srcBlend");
  members.Field<&MaterialRenderQueueSettingItem::dstBlend>("dstBlend");
  members.Field<&MaterialRenderQueueSettingItem::depthTest>("depthTest");
  members.Field<&MaterialRenderQueueSettingItem::depthWrite>("depthWrite");
  members.Field<&MaterialRenderQueueSettingItem::queue>("queue");
  members.Field<&MaterialRenderQueueSettingItem::offset>("offset");
  members.Field<&MaterialRenderQueueSettingItem::alphaTest>("alphaTest");
  members.Field<&MaterialRenderQueueSettingItem::alphaBlend>("alphaBlend");
  members.Field<&MaterialRenderQueueSettingItem::alphaPremultiply>("alphaPremultiply");
  members.Field<&MaterialRenderQueueSettingItem::alphaTestKeywords_>("alphaTestKeywords");
  members.Field<&MaterialRenderQueueSettingItem::alphaBlendKeywords_>("alphaBlendKeywords");
  members.Field<&MaterialRenderQueueSettingItem::alphaPremultiplyKeywords_>(
      "alphahaPremultiplyKeywords");
  members.Field<&MaterialRenderQueueSettingItem::preset>("preset");
}

void MaterialRenderQueueSettingItem::Apply(Material& material) {
  material.SetOverrideTag("RenderType", overrideTag.text());
  material.SetInt("_SrcBlend", static_cast<int>(srcBlend));
  material.SetInt("_DstBlend", static_cast<int>(dstBlend));
  material.SetInt("_ZWrite", depthWrite);
  material.setRenderQueue(queue);
  // Each keyword is set either on or off, so one left on by an earlier item is cleared.
  material.SetKeyword(alphaTestKeywords_, alphaTest);
  material.SetKeyword(alphaBlendKeywords_, alphaBlend);
  material.SetKeyword(alphaPremultiplyKeywords_, alphaPremultiply);
}

void MaterialRenderQueueSettingItem::ApplyBlendModePreset() {
  const auto index = static_cast<size_t>(preset);
  // A value outside the table changes the queue alone: offset 0 gives -1, and 6000 gives 5999, cut
  // to 5000. A negative value also ends here, as the cast makes it huge.
  if (index >= std::size(kPresets)) {
    queue = kQueueWithoutPreset.For(offset);
    return;
  }
  const Preset& chosen = kPresets[index];
  overrideTag = chosen.tag;
  srcBlend = chosen.source;
  dstBlend = chosen.destination;
  depthTest = CompareFunction::LessEqual;
  depthWrite = chosen.writesDepth;
  queue = chosen.queue.For(offset);
  // At most one of these three is true; Opaque sets none.
  alphaTest = preset == BlendModePreset::Cutout;
  alphaBlend = preset == BlendModePreset::Fade;
  alphaPremultiply = preset == BlendModePreset::Transparent;
}

}  // namespace kr
