#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class ClipPlayer;

/// Makes clips play at chosen frame rates, once, when it starts.
class AnimationSpeedSetter : public Extends<AnimationSpeedSetter, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("AnimationSpeedSetter", Module::Framework);
  static void Reflect(MemberTable& members);

  /// The frame rate for one clip.
  class AnimationSpeedGroup : public Extends<AnimationSpeedGroup> {
   public:
    static constexpr TypeDecl kType =
        DeclareClass("AnimationSpeedSetter+AnimationSpeedGroup", Module::Framework);
    static void Reflect(MemberTable& members);

    String state;
    float fps = 30;
  };

  void Start() override;

  Array<Ref<AnimationSpeedGroup>> groups;
  Ref<ClipPlayer> ani;
};

}  // namespace kr
