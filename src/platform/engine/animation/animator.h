#pragma once

#include <map>

#include "platform/engine/animation/animator_controller.h"
#include "platform/engine/animation/avatar.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

/// How much of the way to a target's position, per axis, and to its rotation is taken.
struct MatchWeights {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.MatchWeights", Module::Engine);

  Vector3 position;
  float rotation = 0;
};

/// Runs a controller's state machine on its object's hierarchy. Enabling it starts the machine
/// afresh. States and parameters are named by `AnimatorHash`; an unknown one logs a warning.
class Animator : public Extends<Animator, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Animator", Module::Engine);
  static void Reflect(MemberTable& members);

  Ref<AnimatorController> controller() const { return controller_; }
  void setController(const Ref<AnimatorController>& controller);

  bool HasState(int stateHash) const;
  void Play(int stateHash, float normalizedTime = 0);
  void CrossFade(int stateHash, float seconds);

  bool isInTransition() const { return next_.has_value(); }
  /// During a transition the current state is the one being left. All zero where there is none.
  AnimatorStateInfo currentState() const { return InfoOf(current_); }
  AnimatorStateInfo nextState() const { return InfoOf(next_); }
  AnimatorTransitionInfo transition() const;
  Array<AnimatorClipInfo> currentClips() const;

  Array<Ref<AnimatorParameter>> parameters() const;
  double GetValue(int parameterHash) const;
  void SetValue(int parameterHash, double value);
  bool GetBool(std::string_view name) const { return GetValue(AnimatorHash(name)) != 0; }
  void SetBool(std::string_view name, bool value) { SetValue(AnimatorHash(name), value); }
  /// A trigger stays set until a transition uses it.
  void SetTrigger(const String& name) { SetBool(name, true); }

  /// Moves the object towards a pose at once.
  void MatchTarget(const Vector3& position, const Quaternion& rotation,
                   const MatchWeights& weights);

  /// Goes back to the first state and the parameters' defaults.
  void Restart();
  /// Moves the machine on and poses the object. Each frame does this by itself.
  void Update(float seconds);
  void Advance();

  void OnEnable() override;
  void OnDisable() override;

  float speed = 1;
  bool useUnscaledTime = false;
  Ref<Avatar> avatar;

 protected:
  void DropReferences() override;

 private:
  using Callback = void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&);

  /// One visit to a state.
  struct Visit {
    AnimatorController::State state;
    Ref<AnimationClip> clip;
    float time = 0;
    bool entered = false;
  };

  const AnimatorController* machine() const {
    return controller_ ? controller_->machine() : nullptr;
  }
  std::optional<Visit> StartVisit(int stateHash);
  void BeginTransition(int stateHash, float seconds, bool fromAnyState);
  void TakeDueTransition();
  bool Holds(const AnimatorController::Condition& condition) const;
  Ref<AnimatorParameter> FindParameter(int hash) const;
  float blend() const;

  void AnnounceChanges();
  void Tell(Visit visit, Callback callback);
  AnimatorStateInfo InfoOf(const std::optional<Visit>& visit) const;

  Ref<AnimatorController> controller_;
  std::optional<Visit> current_;
  std::optional<Visit> next_;
  std::vector<Visit> left_;  // Their behaviours have yet to hear of it.
  float transitionSeconds_ = 0;
  float transitionElapsed_ = 0;
  bool fromAnyState_ = false;
  bool updating_ = false;
  std::map<int, double> values_;
  std::map<int, Ref<StateMachineBehaviour>> ownBehaviours_;  // By the original's instance id.
};

}  // namespace kr
