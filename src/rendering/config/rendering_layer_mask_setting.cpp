/*
 * Carries authored layer names into the table of RenderingLayerMask, on loading or after an edit.
 * Before saving, it fills an empty list and restores the reserved first item.
 */
#include "rendering/config/rendering_layer_mask_setting.h"

#include "base/members.h"
#include "framework/core/util/text_parsing.h"
#include "platform/engine/services/log.h"
#include "rendering/config/rendering_layer_mask.h"
#include "rendering/util/present_items.h"

namespace kr {

void RenderingLayerMaskItem::Reflect(MemberTable& members) {
  members.Field<&RenderingLayerMaskItem::layer>("layer");
  members.Field<&RenderingLayerMaskItem::name>("name");
  members.Field<&RenderingLayerMaskItem::description>("description");
}

void RenderingLayerMaskItem::OnValueChanged() {
  name = Trim(name);
  RenderingLayerMask::Register(layer, name);
}

void RenderingLayerMaskSetting::Reflect(MemberTable& members) {
  members.Field<&RenderingLayerMaskSetting::items_>("m_RenderingLayerMasks");
}

void RenderingLayerMaskSetting::RefreshRenderingLayerMaskSetting() {
  // The check itself does the work, since instance() loads the asset if it is not there yet.
  if (!instance()) Log::Error("RenderingLayerMaskSetting not initialize probably");
}

void RenderingLayerMaskSetting::OnBeforeSerialize() {
  EnsureList(items_);
  if (items_->empty()) {
    // A new asset gets one item for each layer from 0 to 31.
    for (int layer = 0; layer < RenderingLayerMask::kLayerCount; ++layer) {
      items_->Add(New<RenderingLayerMaskItem>());
      items_[layer]->layer = layer;
    }
  }
  // Rewritten at each save, so edits to the first item's name and description do not last.
  items_[0]->name = "Default";
  items_[0]->description = "Do Not Modify!";
}

void RenderingLayerMaskSetting::OnAfterDeserialize() {
  const std::vector<Ref<RenderingLayerMaskItem>> items = PresentItems(items_);
  for (int i = 0; i < std::ssize(items) && i < RenderingLayerMask::kLayerCount; ++i) {
    // The item's own layer counts, not its position; for duplicates the later item wins, and a
    // blank name registers the placeholder.
    RenderingLayerMask::Register(items[i]->layer, items[i]->name);
  }
}

}  // namespace kr
