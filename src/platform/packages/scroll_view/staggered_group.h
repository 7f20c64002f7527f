#pragma once

#include "platform/packages/scroll_view/lane.h"

namespace kr::scroll_view {

/// One lane of a staggered view, with the items that the view has dealt to it.
class StaggeredGroup : public Extends<StaggeredGroup>, public Lane<StaggeredItem> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScrollView.StaggeredGroup", Module::Framework);

  /// Takes the group's index and the index within it.
  using Provider = Func<int, int, Ref<StaggeredItem>>;

  void Initialize(StaggeredView& view, int itemCount, int index, const Provider& provider);
  /// Recycles its items and forgets which were dealt to it.
  void Reset();
  /// Forgets the items whose index in the view is `count` or more.
  void SetItemCount(int count);
  void Deal(int itemIndex);

  void RefreshRunAt(int first, Vector3 position);
  /// Where the last shown item ends.
  float GetShownEnd() const;
  /// Measures the shown items, and moves them if any has changed its size.
  void CheckSizes();

  StaggeredView& view() const;
  int dealtCount() const { return positions_->count(); }
  void setCrossOffset(float offset) { crossOffset_ = offset; }

  /// The view's index of each of the group's items.
  const ListRef<int> itemIndexes = New<List<int>>();
  int groupIndex = 0;

 private:
  const Scroller& laneScroller() const override;
  int laneAxis() const override;
  Ref<StaggeredItem> Provide(int index) override;
  void RecycleFromLane(const Ref<StaggeredItem>& item) override;

  WeakRef<StaggeredView> view_;
  Provider provider_;
};

}  // namespace kr::scroll_view
