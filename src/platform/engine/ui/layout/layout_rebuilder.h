#pragma once

#include "base/ref.h"

namespace kr {

class RectTransform;

/// What an object asks of a layout along one axis.
struct SizeRequest {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

/// Runs the layout components. Axis 0 is horizontal and 1 vertical.
struct LayoutRebuilder {
  static constexpr TypeDecl kType =
      DeclareStaticClass("Engine.UI.LayoutRebuilder", Module::EngineUI);

  /// Has the outermost layout that `rect` takes part in run before the next frame is drawn.
  static void MarkForRebuild(const Ref<RectTransform>& rect);
  /// Runs the layout of `rect` and of its children at once.
  static void RebuildNow(const Ref<RectTransform>& rect);
  /// Runs the layouts that were marked or have gone stale, until they settle.
  static void RebuildPending();

  static SizeRequest RequestOf(const RectTransform& rect, int axis);
  static float GetMinSize(const Ref<RectTransform>& rect, int axis);
  static float GetPreferredSize(const Ref<RectTransform>& rect, int axis);
  static float GetFlexibleSize(const Ref<RectTransform>& rect, int axis);
  static float GetMinWidth(const Ref<RectTransform>& rect) { return GetMinSize(rect, 0); }
  static float GetMinHeight(const Ref<RectTransform>& rect) { return GetMinSize(rect, 1); }
  static float GetPreferredWidth(const Ref<RectTransform>& rect) {
    return GetPreferredSize(rect, 0);
  }
  static float GetPreferredHeight(const Ref<RectTransform>& rect) {
    return GetPreferredSize(rect, 1);
  }
  static float GetFlexibleWidth(const Ref<RectTransform>& rect) { return GetFlexibleSize(rect, 0); }
  static float GetFlexibleHeight(const Ref<RectTransform>& rect) {
    return GetFlexibleSize(rect, 1);
  }
};

}  // namespace kr
