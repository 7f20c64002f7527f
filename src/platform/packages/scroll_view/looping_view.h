#pragma once

#include <map>

#include "base/members.h"
#include "platform/engine/scene/scripted_behaviour.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/time.h"
#include "platform/engine/ui/events/event_handlers.h"
#include "platform/packages/scroll_view/item_pool.h"
#include "platform/packages/scroll_view/item_positions.h"
#include "platform/packages/scroll_view/scroller.h"
#include "platform/packages/scroll_view/view_settings.h"

namespace kr::scroll_view {

/// The most items that a view keeps alive, however small they are.
inline constexpr int kMostShownItems = 4096;

/// What the three views share: a scroll rect, a pool for each template, and the drag notices. A
/// view asks its provider only for the items in or near the viewport. A null provider, or a null
/// item from it, stops the view from filling for that update.
template <class View, class Item, class Pool, class Config, class DragNotice>
class LoopingView
    : public Extends<View, ScriptedBehaviour, IBeginDragHandler, IDragHandler, IEndDragHandler> {
 public:
  Ref<Config> FindConfig(const String& templateName) const {
    return configs->Find([&](const Ref<Config>& each) {
      return each && each->itemTemplate && each->itemTemplate->name() == templateName;
    });
  }

  /// For the provider. Null for an unknown template.
  Ref<Item> NewItem(const String& templateName) {
    const Ref<Pool> pool = PoolOf(templateName);
    const Ref<Item> item = pool ? pool->Take() : nullptr;
    if (item) item->view = static_cast<View*>(this);
    if (item) item->createdFrame = Time::frameCount();
    return item;
  }

  void Recycle(const Ref<Item>& item) {
    if (const Ref<Pool> pool = item ? PoolOf(item->templateName) : nullptr) pool->Recycle(item);
  }

  void PutAwayRecycled() {
    for (const auto& [name, pool] : std::map(pools_)) pool->PutAwayRecycled();
  }

  bool isInitialized() const { return scroller_.scrollRect() != nullptr; }
  int itemCount() const { return itemCount_; }
  bool isDragging() const { return drag_ != nullptr; }
  const Scroller& scroller() const { return scroller_; }
  Ref<ScrollRect> scrollRect() const { return scroller_.scrollRect(); }
  Ref<RectTransform> container() const { return scroller_.container(); }
  float viewportWidth() const { return scroller_.viewportSize().x; }
  float viewportHeight() const { return scroller_.viewportSize().y; }

  void OnBeginDrag(const Ref<PointerEventData>& event) override {
    Dragged(event, event, onBeginDrag);
  }
  void OnDrag(const Ref<PointerEventData>& event) override { Dragged(event, event, onDrag); }
  void OnEndDrag(const Ref<PointerEventData>& event) override {
    Dragged(nullptr, event, onEndDrag);
  }

  ListRef<Ref<Config>> configs = New<List<Ref<Config>>>();
  DragNotice onBeginDrag;
  DragNotice onDrag;
  DragNotice onEndDrag;

 protected:
  void SetUp(GridCorner corner) {
    if (isInitialized()) throw InvalidOperationException("The view has been initialised already.");
    scroller_.Attach(this->sceneObject(), corner);
    for (const Ref<Config>& config : configs) {
      if (config && config->itemTemplate) MakePool(*config);
    }
  }

  /// Replaces the template's pool, and its spare items with it.
  void MakePool(const Config& config) {
    float padding = 0;
    float startOffset = 0;
    if constexpr (requires { config.padding; }) padding = config.padding;
    if constexpr (requires { config.startOffset; }) startOffset = config.startOffset;
    const Ref<Pool> pool = New<Pool>();
    pool->Initialize(config.itemTemplate, padding, startOffset, config.initialCount, container());
    if (const Ref<Pool> old = std::exchange(pools_[config.itemTemplate->name().text()], pool))
      old->DestroyAll();
  }

  /// Items that are blank copies of the first template, for looking at a layout without a script.
  Ref<Item> NewPreviewItem() { return NewItem(configs[0]->itemTemplate->name()); }

  /// Moves the content under the viewport without disturbing a drag.
  void Shift(Vector2 by) {
    scroller_.setOffset(scroller_.offset() + by);
    if (drag_) scrollRect()->OnBeginDrag(drag_);
  }

  void DropReferences() override {
    onBeginDrag = onDrag = onEndDrag = nullptr;
    drag_ = nullptr;
    pools_.clear();
    scroller_ = {};
    ScriptedBehaviour::DropReferences();
  }

  Scroller scroller_;
  int itemCount_ = 0;

 private:
  Ref<Pool> PoolOf(const String& templateName) const {
    const auto found = pools_.find(templateName.text());
    return found == pools_.end() ? nullptr : found->second;
  }

  void Dragged(const Ref<PointerEventData>& drag,
               [[maybe_unused]] const Ref<PointerEventData>& event, const DragNotice& notice) {
    drag_ = drag;
    if constexpr (std::is_same_v<DragNotice, Action<>>) {
      notice.Raise();
    } else {
      notice.Raise(event);
    }
  }

  std::map<std::string, Ref<Pool>> pools_;
  Ref<PointerEventData> drag_;
};

}  // namespace kr::scroll_view
