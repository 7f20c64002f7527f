#pragma once

#include "platform/engine/ui/events/ui_event.h"
#include "platform/engine/ui/widgets/selectable.h"
#include "platform/engine/ui/widgets/track.h"

namespace kr {

/// A value from 0 to 1 with a handle that covers a share of the track. A press beside the handle
/// moves it by its own length.
class Scrollbar : public Extends<Scrollbar, Selectable, IPrepareDragHandler, IDragHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.Scrollbar", Module::EngineUI);
  static void Reflect(MemberTable& members);

  using ValueEvent = NamedEvent<"Engine.UI.Scrollbar+ValueEvent", Module::EngineUI, UIEvent<float>>;

  float value() const { return value_; }
  void setValue(float value) { Set(value, /*notify=*/true); }
  void SetValueWithoutNotify(float value) { Set(value, /*notify=*/false); }

  /// The handle's share of the track.
  /// 0 or 1 for a value that slides freely; otherwise the value snaps to that many places.
  int numberOfSteps() const { return numberOfSteps_; }
  void setNumberOfSteps(int steps);
  float size() const { return size_; }
  void setSize(float size);
  SlideDirection direction() const { return direction_; }
  void setDirection(SlideDirection direction);
  /// With `includeRectLayouts`, the parts inside are mirrored to suit the new direction too.
  void SetDirection(SlideDirection direction, bool includeRectLayouts);
  Ref<RectTransform> handleRect() const { return handleRect_; }
  void setHandleRect(const Ref<RectTransform>& rect);

  void OnPointerDown(const Ref<PointerEventData>& event) override;
  void OnPrepareDrag(const Ref<PointerEventData>& event) override;
  void OnDrag(const Ref<PointerEventData>& event) override;
  void OnMove(const Ref<AxisEventData>& event) override;

  Ref<ValueEvent> onValueChanged = New<ValueEvent>();

 protected:
  void OnEnable() override;
  bool StepsAlong(MoveDirection direction) const override {
    return Track(direction_).StepOf(direction) != 0;
  }

 private:
  float handleStart() const { return value_ * (1 - size_); }
  void MoveHandleTo(float start);
  void Set(float value, bool notify);
  void ShowHandle() const;

  float value_ = 0;
  float size_ = 0.2f;
  int numberOfSteps_ = 0;
  SlideDirection direction_ = SlideDirection::LeftToRight;
  Ref<RectTransform> handleRect_;
  /// How far from its start the handle was taken.
  float grip_ = 0;
};

}  // namespace kr
