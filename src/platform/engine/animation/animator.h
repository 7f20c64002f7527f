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
/// afresh unless `keepStateOnDisable` kept where it was. States and parameters are named by
/// `AnimatorHash`; an unknown one logs a warning.
class Animator : public Extends<Animator, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Animator", Module::Engine);
  static void Reflect(MemberTable& members);

  Ref<AnimatorController> controller() const { return controller_; }
  void setController(const Ref<AnimatorController>& controller);

  bool HasState(int stateHash) const;
  void Play(int stateHash, float normalizedTime = 0);
  /// `startFraction` is where in its clip the next state begins, as a fraction of its length.
  void CrossFade(int stateHash, float seconds, float startFraction = 0);
  /// Lasts the given fraction of the current state's length.
  void CrossFadeNormalized(int stateHash, float fraction, float startFraction = 0);
  /// Starts `seconds` into the state's clip.
  void PlayAt(int stateHash, float seconds);

  /// The machine has one layer. Layer arguments take 0, and -1 where they mean "any".
  static constexpr int kLayerCount = 1;
  static String LayerName(int layer);
  static int LayerIndex(std::string_view name);
  static void CheckLayer(int layer, bool anyAllowed = false);

  bool isInTransition() const { return next_.has_value(); }
  /// During a transition the current state is the one being left. All zero where there is none.
  AnimatorStateInfo currentState() const { return InfoOf(current_); }
  AnimatorStateInfo nextState() const { return InfoOf(next_); }
  AnimatorTransitionInfo transition() const;
  Array<AnimatorClipInfo> currentClips() const;

  Array<Ref<AnimatorParameter>> parameters() const;
  int parameterCount() const;
  Ref<AnimatorParameter> GetParameter(int index) const;
  double GetValue(int parameterHash) const;
  void SetValue(int parameterHash, double value);
  bool GetBool(std::string_view name) const { return GetValue(AnimatorHash(name)) != 0; }
  void SetBool(std::string_view name, bool value) { SetValue(AnimatorHash(name), value); }
  /// A trigger stays set until a transition uses it.
  void SetTrigger(const String& name) { SetBool(name, true); }
  /// Moves a number towards `target` as a damped spring that gets there in about `dampSeconds`.
  void SetValueDamped(int parameterHash, float target, float dampSeconds, float elapsed);

  bool isHuman() const { return avatar && avatar->isHuman(); }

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
  /// Disabling leaves the states and the parameters as they are, instead of starting afresh.
  bool keepStateOnDisable = false;
  /// Whether the clips' events are sent.
  bool fireEvents = true;
  /// Whether unknown states and parameters are warned of.
  bool logWarnings = true;
  /// Kept for the scripts: the clips here move no root of their own.
  bool applyRootMotion = false;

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
  void BeginTransition(int stateHash, float seconds, bool fromAnyState, float startFraction = 0);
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
  std::map<int, float> dampingSpeeds_;
  std::map<int, Ref<StateMachineBehaviour>> ownBehaviours_;  // By the original's instance id.
};

}  // namespace kr
