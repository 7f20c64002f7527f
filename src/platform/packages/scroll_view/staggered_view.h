#pragma once

#include "platform/packages/scroll_view/staggered_group.h"

namespace kr::scroll_view {

/// Several lanes of items that differ in size. As the viewport nears them, items are dealt in
/// order, each to the lane that is shortest then.
class StaggeredView : public LoopingView<StaggeredView, StaggeredItem, StaggeredItemPool,
                                         StaggeredItemConfig, Action<>> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScrollView.StaggeredView", Module::Framework);
  static void Reflect(MemberTable& members);

  using Provider = Func<Ref<StaggeredView>, int, Ref<StaggeredItem>>;

  /// Null parameters are the defaults.
  void Initialize(int count, const Ref<StaggeredLayout>& layout, const Provider& provider,
                  const Ref<StaggeredParameters>& parameters);
  void ResetLayout(int count, const Ref<StaggeredLayout>& layout);
  void Reset(bool resetPosition) { SetItemCount(itemCount_, resetPosition); }
  void SetItemCount(int count, bool resetPosition);

  Ref<StaggeredGroup> GetGroup(int index) const {
    return groups_[CheckIndex(index, groups_.size())];
  }
  /// Null for an item that has not been dealt yet.
  Ref<ItemPlace> GetPlace(int itemIndex) const;
  float GetItemPosition(int itemIndex) const;
  Ref<StaggeredItem> GetShownItem(int itemIndex) const;
  /// Asks the provider for a group's item.
  Ref<StaggeredItem> ProvideItem(int groupIndex, int indexInGroup);

  void RefreshItem(int itemIndex);
  void RefreshAll();
  void OnItemSizeChanged(int itemIndex);
  void RecycleAll();
  void PlaceAll();

  void MoveToItem(int itemIndex, float offset);
  void UpdateView();
  void UpdateView(const Margins& margins);
  /// Items that have not been dealt count with the default size.
  float GetContentSize() const;
  void UpdateContentSize() const {
    scroller_.SetContentSize(AxisOf(arrangement), GetContentSize());
  }

  Ref<StaggeredLayout> layout() const { return layout_; }
  bool isVertical() const { return AxisOf(arrangement) == 1; }
  float viewportSize() const { return scroller_.viewportSize()[AxisOf(arrangement)]; }
  float defaultItemSize() const { return std::max(1.0f, parameters_.defaultItemSize); }
  int dealtCount() const { return static_cast<int>(places_.size()); }
  int updateCount() const { return updateCount_; }

  void Update() override;

  /// Read when the view is initialised.
  Arrangement arrangement = Arrangement::TopToBottom;

 protected:
  void DropReferences() override;

 private:
  struct Place {
    int group;
    int index;
  };

  Ref<StaggeredGroup> ShortestGroup() const;
  Ref<StaggeredGroup> DealNext();
  float CrossOffsetOf(int lane) const;

  Provider provider_;
  StaggeredParameters parameters_;
  Ref<StaggeredLayout> layout_;
  std::vector<Ref<StaggeredGroup>> groups_;
  std::vector<Place> places_;
  int updateCount_ = 0;
};

}  // namespace kr::scroll_view
