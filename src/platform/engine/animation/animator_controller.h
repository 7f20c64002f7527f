#pragma once

#include "platform/engine/animation/state_machine_behaviour.h"

namespace kr {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorComparison { IsSet, IsNotSet, Greater, Less, Equal, NotEqual };

constexpr TypeDecl DeclareType(AnimatorParameterType) {
  return DeclareEnum("Engine.AnimatorParameterType", Module::Engine, 3);
}

constexpr TypeDecl DeclareType(AnimatorComparison) {
  return DeclareEnum("Engine.AnimatorComparison", Module::Engine, 5);
}

/// A named value that transitions test. Flags and triggers are 0 or 1.
class AnimatorParameter : public Extends<AnimatorParameter> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.AnimatorParameter", Module::Engine);
  static void Reflect(MemberTable& members);

  int nameHash() const { return AnimatorHash(name); }

  String name = "";
  AnimatorParameterType type = AnimatorParameterType::Float;
  double defaultValue = 0;
};

/// A state machine of one layer, for animators to run. Its first state is where they start.
class AnimatorController : public Extends<AnimatorController, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.AnimatorController", Module::Engine);
  static void Reflect(MemberTable& members);

  struct State {
    static constexpr TypeDecl kType =
        DeclareBoxedStruct("Engine.AnimatorController+State", Module::Engine);
    static void Reflect(MemberTable& members);

    String name;
    Ref<AnimationClip> clip;
    String tag;
    float speed = 1;
    Array<Ref<StateMachineBehaviour>> behaviours;
  };

  struct Condition {
    static constexpr TypeDecl kType =
        DeclareBoxedStruct("Engine.AnimatorController+Condition", Module::Engine);
    static void Reflect(MemberTable& members);

    String parameter;
    AnimatorComparison comparison = AnimatorComparison::IsSet;
    double threshold = 0;
  };

  struct Transition {
    static constexpr TypeDecl kType =
        DeclareBoxedStruct("Engine.AnimatorController+Transition", Module::Engine);
    static void Reflect(MemberTable& members);

    String from;  ///< Empty for any other state.
    String to;
    float seconds = 0;
    float exitTime = 0;  ///< The normalised time before which it does not fire.
    Array<Condition> conditions;
  };

  void AddParameter(const String& name, AnimatorParameterType type);
  void AddState(const String& name, const Ref<AnimationClip>& clip);
  void AddBehaviour(const String& state, const Ref<StateMachineBehaviour>& behaviour);
  void AddTransition(const String& from, const String& to, float seconds, float exitTime);
  /// To the transition added last. All its conditions must hold.
  void AddCondition(const String& parameter, AnimatorComparison comparison, float threshold);

  Array<Ref<AnimationClip>> animationClips() const;

  /// The controller whose states count, or null; and the clip to play for one of those states'.
  virtual const AnimatorController* machine() const { return isDestroyed() ? nullptr : this; }
  virtual Ref<AnimationClip> ClipFor(const Ref<AnimationClip>& original) const { return original; }

 private:
  friend class Animator;

  ListRef<Ref<AnimatorParameter>> parameters_ = New<List<Ref<AnimatorParameter>>>();
  ListRef<State> states_ = New<List<State>>();
  ListRef<Transition> transitions_ = New<List<Transition>>();
};

}  // namespace kr
