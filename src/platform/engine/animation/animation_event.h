#pragma once

#include "platform/engine/animation/animator_records.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/tracked_reference.h"

namespace kr {

/// Who sends an animation event: a clip player's state, or an animator's state and clip.
struct EventFiring {
  Ref<TrackedReference> state;
  bool byAnimator = false;
  AnimatorStateInfo stateInfo;
  AnimatorClipInfo clipInfo;
};

/// A call that a clip makes at one of its moments, on the components of the object that plays it.
class AnimationEvent : public Extends<AnimationEvent> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.AnimationEvent", Module::Engine);
  static void Reflect(MemberTable& members);

  /// Each reflected method named `methodName` gets the first of the parameters that it takes: the
  /// text, the number with a fraction, the whole number, the object if one is set, then a copy of
  /// the event that tells who sent it.
  void Send(const GameObject& object, const EventFiring& by = {}) const;
  /// The same call at the same moment, with nobody yet as its sender.
  Ref<AnimationEvent> Unsent() const;

  bool isFiredByLegacy() const { return firing_.state != nullptr; }
  bool isFiredByAnimator() const { return firing_.byAnimator; }
  /// The clip player's state that sent this copy, or null.
  Ref<TrackedReference> animationState() const { return firing_.state; }
  /// Only an animator's copy has these; reading them on another throws.
  AnimatorStateInfo animatorStateInfo() const;
  AnimatorClipInfo animatorClipInfo() const;

  float time = 0;
  String methodName = "";
  String stringParameter = "";
  float floatParameter = 0;
  int intParameter = 0;
  Ref<EngineObject> objectParameter;

 private:
  EventFiring firing_;
};

}  // namespace kr
