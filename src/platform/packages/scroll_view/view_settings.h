#pragma once

#include "platform/engine/scene/game_object.h"

// The plain records with which views are set up.

namespace kr::scroll_view {

/// A kind of item, which providers ask for by its template's name.
class ListItemConfig : public Extends<ListItemConfig> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScrollView.ListItemConfig", Module::Framework);
  static void Reflect(MemberTable& members);

  Ref<GameObject> itemTemplate;
  float padding = 0;
  int initialCount = 0;
  float startOffset = 0;
};

class GridItemConfig : public Extends<GridItemConfig> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScrollView.GridItemConfig", Module::Framework);
  static void Reflect(MemberTable& members);

  Ref<GameObject> itemTemplate;
  int initialCount = 0;
};

class StaggeredItemConfig : public Extends<StaggeredItemConfig> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("ScrollView.StaggeredItemConfig", Module::Framework);
  static void Reflect(MemberTable& members);

  Ref<GameObject> itemTemplate;
  float padding = 0;
  int initialCount = 0;
};

/// Where an item of a staggered view lies.
class ItemPlace : public Extends<ItemPlace> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScrollView.ItemPlace", Module::Framework);

  int groupIndex = 0;
  int indexInGroup = 0;
};

/// Replaces what was authored on a grid view. Null leaves a setting as it is.
class GridSettings : public Extends<GridSettings> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScrollView.GridSettings", Module::Framework);

  Ref<Object> itemSize;
  Ref<Object> padding;
  Ref<Object> itemPadding;
  Ref<Object> fixedKind;
  Ref<Object> fixedCount;
};

/// The distances are from the viewport's two ends. `smoothing` is a snap's time in seconds, and
/// the default size includes the padding.
class ListParameters : public Extends<ListParameters> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScrollView.ListParameters", Module::Framework);

  float recycleBefore = 300;
  float createBefore = 200;
  float recycleAfter = 300;
  float createAfter = 200;
  float smoothing = 0.3f;
  float snapFinishDistance = 0.01f;
  float snapSpeedThreshold = 145;
  float defaultItemSize = 20;
};

class GridParameters : public Extends<GridParameters> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScrollView.GridParameters", Module::Framework);

  float smoothing = 0.3f;
  float snapFinishDistance = 0.01f;
  float snapSpeedThreshold = 145;
};

class StaggeredParameters : public Extends<StaggeredParameters> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("ScrollView.StaggeredParameters", Module::Framework);

  float recycleBefore = 300;
  float createBefore = 200;
  float recycleAfter = 300;
  float createAfter = 200;
  float defaultItemSize = 20;
};

/// The lanes of a staggered view: spread evenly between the paddings, or at the given offsets.
class StaggeredLayout : public Extends<StaggeredLayout> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScrollView.StaggeredLayout", Module::Framework);

  bool IsValid() const;

  int laneCount = 0;
  float laneWidth = 0;
  float paddingBefore = 0;
  float paddingAfter = 0;
  Array<float> laneOffsets;
};

}  // namespace kr::scroll_view
