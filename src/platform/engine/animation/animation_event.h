#pragma once

#include "platform/engine/scene/game_object.h"

namespace kr {

/// A call that a clip makes at one of its moments, on the components of the object that plays it.
class AnimationEvent : public Extends<AnimationEvent> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.AnimationEvent", Module::Engine);
  static void Reflect(MemberTable& members);

  /// Each reflected method named `methodName` gets the first of the parameters that it takes: the
  /// text, the number with a fraction, the whole number, then the object if one is set.
  void Send(const GameObject& object) const;

  float time = 0;
  String methodName = "";
  String stringParameter = "";
  float floatParameter = 0;
  int intParameter = 0;
  Ref<EngineObject> objectParameter;
};

}  // namespace kr
