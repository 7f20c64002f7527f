/*
 * Maps places from 0 to 1 along a slide direction to the geometry of a part's parent, and back.
 * The constructor reduces the direction to an axis and a reversal flag, on which the other methods
 * rest.
 */
#include "platform/engine/ui/widgets/track.h"

#include "platform/engine/ui/canvas/rect_utility.h"

namespace kr {

Track::Track(SlideDirection direction)
    : axis_(direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft
                ? 0
                : 1),
      reversed_(direction == SlideDirection::RightToLeft ||
                direction == SlideDirection::TopToBottom) {}

void Track::Span(const Ref<RectTransform>& part, float from, float to) const {
  if (!part) return;
  Vector2 min = Vector2::zero();
  Vector2 max = Vector2::one();
  // Reversing also swaps the ends, which keeps the minimum below the maximum: 0 to 0.3 becomes 0.7
  // to 1.
  min[axis_] = reversed_ ? 1 - to : from;
  max[axis_] = reversed_ ? 1 - from : to;
  part->SetAnchors(min, max);
}

std::optional<float> Track::PlaceOf(const PointerEventData& pointer,
                                    const Ref<RectTransform>& part) const {
  const Ref<RectTransform> track = part ? part->rectParent() : nullptr;
  Vector2 local;
  if (!track || track->size()[axis_] <= 0 ||
      !RectUtility::ScreenToLocalPoint(track, pointer.position, pointer.pressCamera(), local)) {
    return std::nullopt;
  }
  // On a track 200 long, a point 50 from the minimum edge gives 0.25, or 0.75 if reversed.
  const float place = (local - track->rect().min())[axis_] / track->size()[axis_];
  return reversed_ ? 1 - place : place;
}

float Track::StepOf(const AxisEventData& move) const {
  return StepOf(move.direction);
}

float Track::StepOf(MoveDirection direction) const {
  return VectorOf(direction)[axis_] * (reversed_ ? -1 : 1);
}

void Track::MirrorLayoutFor(SlideDirection other, const Ref<RectTransform>& rect) const {
  const Track target(other);
  if (target.axis_ != axis_) {
    RectUtility::FlipLayoutAxes(rect, /*keepPositioning=*/true, /*recursive=*/true);
  }
  // Mirrors on the target's axis, because the layout has already been turned onto it.
  if (target.reversed_ != reversed_) {
    RectUtility::FlipLayoutOnAxis(rect, target.axis_, /*keepPositioning=*/true,
                                  /*recursive=*/true);
  }
}

}  // namespace kr
