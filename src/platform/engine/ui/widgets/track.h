#pragma once

#include <optional>

#include "platform/engine/ui/canvas/rect_transform.h"
#include "platform/engine/ui/events/pointer_event_data.h"

namespace kr {

/// The way in which the value of a slider or scrollbar grows.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

constexpr TypeDecl DeclareType(SlideDirection) {
  return DeclareEnum("Engine.UI.SlideDirection", Module::EngineUI);
}

/// The geometry that sliders and scrollbars share. A part moves within its parent's rectangle, and
/// places along it run from 0 to 1 in the direction of growth.
class Track {
 public:
  explicit Track(SlideDirection direction);

  /// Anchors a part, which may be null, between two places.
  void Span(const Ref<RectTransform>& part, float from, float to) const;
  /// The place, not clamped, that the pointer is at on the track of that part.
  std::optional<float> PlaceOf(const PointerEventData& pointer,
                               const Ref<RectTransform>& part) const;
  /// 1 or -1 for a move along the track, and 0 for one across it.
  float StepOf(const AxisEventData& move) const;
  float StepOf(MoveDirection direction) const;
  /// Mirrors the parts inside `rect`, and turns them across, so that a layout made for this
  /// direction suits `other`. `rect` keeps its anchors and position, but turning swaps its size.
  void MirrorLayoutFor(SlideDirection other, const Ref<RectTransform>& rect) const;

 private:
  int axis_;
  bool reversed_;
};

}  // namespace kr
