#pragma once

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/ui/canvas/rect_transform.h"

namespace kr::scroll_view {

class GridView;
class ListView;
class StaggeredView;

/// What the items of all three views have. The user values are the scripts' own.
class ViewItem : public Behaviour {
 public:
  Ref<RectTransform> rectTransform() const { return RectTransform::Of(gameObject()); }

  Ref<Object> userValue;
  int userInt1 = 0;
  int userInt2 = 0;
  String userString1;
  String userString2;
  int createdFrame = 0;
  String templateName;
  int itemIndex = -1;
  int itemId = -1;
  /// For the provider, to set an item up only the first time that it sees it.
  bool isInitialized = false;

 protected:
  void DropReferences() override;
};

/// An item in a line, which takes its own size there and then its padding.
class LaneItem : public ViewItem {
 public:
  /// In the container.
  Rect edges() const;
  float top() const { return edges().y + edges().height; }
  float bottom() const { return edges().y; }
  float left() const { return edges().x; }
  float right() const { return edges().x + edges().width; }

  float size() const { return rectTransform()->size()[axis]; }
  float sizeWithPadding() const { return size() + padding + extraPadding; }

  float snapDistance = 0;
  float startOffset = 0;  ///< Across the line.
  float padding = 0;
  float extraPadding = 0;
  int indexInLane = -1;
  int axis = 1;
};

class ListItem : public Extends<ListItem, LaneItem> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScrollView.ListItem", Module::Framework);

  WeakRef<ListView> view;
};

class StaggeredItem : public Extends<StaggeredItem, LaneItem> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScrollView.StaggeredItem", Module::Framework);

  WeakRef<StaggeredView> view;
};

class GridItem : public Extends<GridItem, ViewItem> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScrollView.GridItem", Module::Framework);

  int row = -1;
  int column = -1;
  WeakRef<GridView> view;
  WeakRef<GridItem> previous;
  WeakRef<GridItem> next;
};

}  // namespace kr::scroll_view
