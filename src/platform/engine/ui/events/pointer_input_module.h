#pragma once

#include "platform/engine/ui/events/input_module.h"
#include "platform/engine/ui/events/pointer_event_data.h"

namespace kr {

/// Follows pointers and sends their events: enter and exit, down, up and click, and the drag.
/// A derived class says where each pointer is and when it is pressed.
class PointerInputModule : public Extends<PointerInputModule, InputModule> {
 public:
  static constexpr TypeDecl kType =
      DeclareAbstractClass("Engine.Events.PointerInputModule", Module::EngineUI);

  void Process() override = 0;
  void CancelGestures() override;
  bool IsPointerOverObject(int pointerId) const override;
  /// The state of the pointer of that id, while it is followed; null otherwise.
  Ref<PointerEventData> GetPointer(int pointerId) const { return Find(pointerId); }
  int pointerCount() const { return static_cast<int>(pointers_.size()); }
  /// Each pointer that it follows, a line each.
  String ToString() const override;

 protected:
  /// The pointer of that id, moved to `position` and with a fresh raycast.
  Ref<PointerEventData> Locate(int pointerId, Vector2 position);
  /// The same for a pointer that shares its place with another.
  Ref<PointerEventData> LocateLike(int pointerId, const PointerEventData& other);

  void SendHover(const Ref<PointerEventData>& pointer);
  void SendPress(const Ref<PointerEventData>& pointer);
  void SendDrag(const Ref<PointerEventData>& pointer);
  void SendRelease(const Ref<PointerEventData>& pointer);
  /// Ends its press, if any, without a click, leaves what it is over and forgets it.
  void Remove(const Ref<PointerEventData>& pointer);

 private:
  Ref<PointerEventData> Find(int pointerId) const;
  Ref<PointerEventData> MovePointer(int pointerId, Vector2 position);
  void CountClicks(PointerEventData& pointer);

  std::vector<Ref<PointerEventData>> pointers_;
  WeakRef<GameObject> lastPressed_;
  float lastPressTime_ = 0;
  int lastClickCount_ = 0;
};

}  // namespace kr
