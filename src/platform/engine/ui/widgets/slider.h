#pragma once

#include "platform/engine/ui/events/ui_event.h"
#include "platform/engine/ui/widgets/selectable.h"
#include "platform/engine/ui/widgets/track.h"

namespace kr {

/// A number between two limits that the user drags. It sets the anchors of its fill and its handle.
class Slider : public Extends<Slider, Selectable, IPrepareDragHandler, IDragHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.Slider", Module::EngineUI);
  static void Reflect(MemberTable& members);

  using ValueEvent = NamedEvent<"Engine.UI.Slider+ValueEvent", Module::EngineUI, UIEvent<float>>;

  float value() const { return value_; }
  void setValue(float value) { Set(value, /*notify=*/true); }
  void SetValueWithoutNotify(float value) { Set(value, /*notify=*/false); }
  /// 0 at the lower limit and 1 at the upper.
  float normalizedValue() const { return Math::InverseLerp(minValue_, maxValue_, value_); }
  void setNormalizedValue(float share) { setValue(Math::Lerp(minValue_, maxValue_, share)); }

  float minValue() const { return minValue_; }
  void setMinValue(float limit) { SetField(minValue_, limit); }
  float maxValue() const { return maxValue_; }
  void setMaxValue(float limit) { SetField(maxValue_, limit); }
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool whole) { SetField(wholeNumbers_, whole); }
  SlideDirection direction() const { return direction_; }
  void setDirection(SlideDirection direction) { SetField(direction_, direction); }
  /// With `includeRectLayouts`, the parts inside are mirrored to suit the new direction too.
  void SetDirection(SlideDirection direction, bool includeRectLayouts);
  Ref<RectTransform> fillRect() const { return fillRect_; }
  void setFillRect(const Ref<RectTransform>& rect) { SetField(fillRect_, rect); }
  Ref<RectTransform> handleRect() const { return handleRect_; }
  void setHandleRect(const Ref<RectTransform>& rect) { SetField(handleRect_, rect); }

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
  template <class T>
  void SetField(T& field, const T& value) {
    field = value;
    setValue(value_);
  }

  void Set(float value, bool notify);
  std::optional<float> PlaceOf(const PointerEventData& pointer) const;

  float value_ = 0;
  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  SlideDirection direction_ = SlideDirection::LeftToRight;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  /// How far from its middle the handle was taken.
  float grip_ = 0;
};

}  // namespace kr
