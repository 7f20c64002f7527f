#pragma once

#include "platform/engine/scene/behaviour.h"
#include "platform/packages/gestures/gesture.h"

namespace kr::gestures {

/// Turns gesture events into messages to scene objects while it is enabled.
class GestureTrigger : public Extends<GestureTrigger, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("GestureTrigger", Module::GameFirstPass);
  static void Reflect(MemberTable& members);

  /// What of the gesture a message carries.
  enum class Parameter {
    None,
    Gesture,
    FingerIndex,
    TouchCount,
    StartPosition,
    Position,
    DeltaPosition,
    SwipeDirection,
    SwipeLength,
    SwipeVector,
    PinchDelta,
    TwistAngle,
    ActionTime,
    DeltaTime,
    PickedObject,
    PickedUIElement
  };
  friend constexpr TypeDecl DeclareType(Parameter) {
    return DeclareEnum("GestureTrigger+Parameter", Module::GameFirstPass);
  }

  /// One message. If `restricted`, it is sent only for gestures on `target`, or without one on the
  /// trigger's own object. It goes to that object too, unless `hasOtherReceiver`.
  class Receiver : public Extends<Receiver> {
   public:
    static constexpr TypeDecl kType =
        DeclareClass("GestureTrigger+Receiver", Module::GameFirstPass);
    static void Reflect(MemberTable& members);

    bool enabled = true;
    String name;
    bool restricted = false;
    Ref<GameObject> target;
    bool hasOtherReceiver = false;
    Ref<GameObject> receiver;
    GestureEvent eventName = GestureEvent::None;
    String methodName;
    Parameter parameter = Parameter::None;
  };

  Ref<Receiver> AddTrigger(GestureEvent event, const String& name);
  /// Both give false for an unknown name.
  bool SetTriggerEnabled(const String& name, bool enabled);
  bool IsTriggerEnabled(const String& name) const;

  /// For the manager.
  static void NotifyAll(GestureEvent event, const Ref<Gesture>& gesture);

  void OnEnable() override;
  void OnDisable() override;

  ListRef<Ref<Receiver>> receivers = New<List<Ref<Receiver>>>();

 private:
  Ref<Receiver> Find(const String& name) const;
  void Notify(GestureEvent event, const Ref<Gesture>& gesture);
};

}  // namespace kr::gestures
