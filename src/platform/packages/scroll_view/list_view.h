#pragma once

#include "platform/packages/scroll_view/lane.h"

namespace kr::scroll_view {

/// One column or row of items that may differ in size. Snapping brings an item's centre to the
/// viewport's.
class ListView : public LoopingView<ListView, ListItem, ListItemPool, ListItemConfig, Action<>>,
                 public Lane<ListItem> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScrollView.ListView", Module::Framework);
  static void Reflect(MemberTable& members);

  using Provider = Func<Ref<ListView>, int, Ref<ListItem>>;
  using ItemNotice = Action<Ref<ListView>, Ref<ListItem>>;

  /// Null parameters are the defaults.
  void Initialize(int count, const Provider& provider, const Ref<ListParameters>& parameters);
  void Reset(bool resetPosition) { SetItemCount(itemCount_, resetPosition); }
  void SetItemCount(int count, bool resetPosition);
  void OnTemplateChanged(const String& templateName);
  void ShowPreview(int count);

  Ref<ListItem> GetNearestShownItem(int itemIndex) const;
  void ForEachShownItem(const Action<Ref<ListItem>, Ref<Object>>& action,
                        const Ref<Object>& value) const;
  void RefreshRunAt(int first, Vector3 position);

  /// Puts the item `offset` from the viewport's start.
  void MoveToItem(int itemIndex, float offset);
  void UpdateView(const Margins& margins);

  /// A speed of 0 or less means `maxSnapSpeed`.
  void SetSnapTarget(int itemIndex, float maxSpeed);
  void ClearSnapTarget() { snapTarget_.reset(); }
  /// Lets the view look for an item to snap to, although it has not moved.
  void ForceSnapCheck() { snappedAt_.reset(); }
  void FinishSnap();
  void UpdateSnapDistances();
  int nearestSnapIndex() const { return nearest_; }

  bool isVertical() const { return laneAxis() == 1; }
  float viewportSize() const { return scroller_.viewportSize()[laneAxis()]; }

  void Update() override;

  /// Read when the view is initialised.
  Arrangement arrangement = Arrangement::TopToBottom;
  bool snapEnabled = false;
  float maxSnapSpeed = 3400;
  /// Only stored: the content always has its whole size, so a scroll bar always works.
  bool supportsScrollBar = true;

  ItemNotice onSnapFinished;
  ItemNotice onNearestChanged;
  Action<Ref<ListView>> onStarted;

 protected:
  void DropReferences() override;

 private:
  const Scroller& laneScroller() const override { return scroller_; }
  int laneAxis() const override { return AxisOf(arrangement); }
  Ref<ListItem> Provide(int index) override;
  void RecycleFromLane(const Ref<ListItem>& item) override { Recycle(item); }
  float KeepInPlace(float growth) override;

  void UpdateView();
  void UpdateSnap(float seconds);
  Vector2 Along(float distance) const;

  Provider provider_;
  ListParameters parameters_;
  std::optional<int> snapTarget_;
  std::optional<Vector2> snappedAt_;
  float snapSpeed_ = 0;
  int nearest_ = -1;
  bool announced_ = false;
};

}  // namespace kr::scroll_view
