/*
 * Lends out instances of one template and takes them back for reuse. An item goes from Take to its
 * user, back through Recycle into a list of still active items, and from there, at
 * PutAwayRecycled, into the inactive spares. Take prefers the active list, then the spares, and
 * creates an item if both are empty. Initialize has to come first, since creating needs the
 * template and parent.
 */
#pragma once

#include <algorithm>

#include "platform/engine/scene/game_object.h"
#include "platform/packages/scroll_view/view_items.h"

namespace kr::scroll_view {

/// The spare items of one template. One that is recycled stays active until the end of the view's
/// update, since it is usually taken again within it.
template <class Item, FixedName Name>
class ItemPool : public Extends<ItemPool<Item, Name>> {
 public:
  static constexpr TypeDecl kType = DeclareClass(Name, Module::Framework);

  // The template is deactivated before the first copies are made, so that they start out inactive.
  void Initialize(const Ref<GameObject>& itemTemplate, float padding, float startOffset, int count,
                  const Ref<RectTransform>& parent) {
    constexpr size_t kMostInitialItems = 1024;
    CheckRange(0, count, kMostInitialItems);
    itemTemplate->SetActive(false);
    template_ = itemTemplate;
    parent_ = parent;
    padding_ = padding;
    startOffset_ = startOffset;
    for (int i = 0; i < count; ++i) spare_.push_back(Create());
  }

  Ref<Item> Take() {
    std::erase(justRecycled_, nullptr);
    std::erase(spare_, nullptr);
    std::vector<Ref<Item>>& source = justRecycled_.empty() ? spare_ : justRecycled_;
    const Ref<Item> item = source.empty() ? Create() : source.back();
    std::erase(source, item);
    // Every take gives a new number, so a reused item can be told from its earlier use.
    item->itemId = ++lastId_;
    if constexpr (std::is_base_of_v<LaneItem, Item>) {
      item->padding = padding_;
      item->startOffset = startOffset_;
    }
    item->gameObject()->SetActive(true);
    return item;
  }

  /// A new, inactive one.
  Ref<Item> Create() const {
    const Ref<GameObject> object = EngineObject::Instantiate(template_, Ref<Transform>(parent_));
    object->GetOrAddComponent<RectTransform>();
    const Ref<Item> item = object->GetOrAddComponent<Item>();
    item->templateName = template_->name();
    return item;
  }

  // An item already held is ignored. Were it stored twice, two takes could hand out the same
  // object.
  void Recycle(const Ref<Item>& item) {
    const auto holds = [&](const auto& items) {
      return std::count(items.begin(), items.end(), item);
    };
    if (item && !holds(justRecycled_) && !holds(spare_)) justRecycled_.push_back(item);
  }

  void PutAwayRecycled() {
    // The list is swapped out first, so an item recycled during the loop lands in a fresh list
    // instead of changing the one being walked. Items no longer attached are dropped.
    for (const Ref<Item>& item : std::exchange(justRecycled_, {})) {
      if (!item || !item->isAttached()) continue;
      spare_.push_back(item);
      item->gameObject()->SetActive(false);
    }
  }

  void DestroyAll() {
    // Moves the active items in with the spares, so one loop covers both. Items still lent out are
    // in neither list and stay alive.
    PutAwayRecycled();
    for (const Ref<Item>& item : std::exchange(spare_, {})) {
      if (item) EngineObject::DestroyImmediate(item->gameObject());
    }
  }

 private:
  Ref<GameObject> template_;
  Ref<RectTransform> parent_;
  float padding_ = 0;
  float startOffset_ = 0;
  int lastId_ = 0;
  std::vector<Ref<Item>> spare_;
  std::vector<Ref<Item>> justRecycled_;
};

using ListItemPool = ItemPool<ListItem, "ScrollView.ListItemPool">;
using GridItemPool = ItemPool<GridItem, "ScrollView.GridItemPool">;
using StaggeredItemPool = ItemPool<StaggeredItem, "ScrollView.StaggeredItemPool">;

}  // namespace kr::scroll_view
