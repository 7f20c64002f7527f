#pragma once

#include <deque>
#include <map>

#include "platform/engine/animation/animator_controller.h"
#include "platform/engine/animation/avatar.h"
#include "platform/engine/animation/ik_goals.h"
#include "platform/engine/animation/pose.h"
#include "platform/engine/animation/target_match.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

/// What an animator does while no camera draws any of its renderers: move on as ever; move its
/// machine on, with its events, without posing the hierarchy; or stand still.
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

constexpr TypeDecl DeclareType(AnimatorCullingMode) {
  return DeclareEnum("Engine.AnimatorCullingMode", Module::Engine, 2);
}

/// Which clock moves an animator on: each frame's time, each fixed step's, or the unscaled time.
enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };

constexpr TypeDecl DeclareType(AnimatorUpdateMode) {
  return DeclareEnum("Engine.AnimatorUpdateMode", Module::Engine, 2);
}

/// What an animator does with the frames that it records.
enum class AnimatorRecorderMode { Offline, Playback, Record };

constexpr TypeDecl DeclareType(AnimatorRecorderMode) {
  return DeclareEnum("Engine.AnimatorRecorderMode", Module::Engine, 2);
}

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
  /// Fades over `seconds` to the state, which begins `startSeconds` into its clip.
  void CrossFadeFrom(int stateHash, float seconds, float startSeconds);

  /// The machine has one layer. Layer arguments take 0, and -1 where they mean "any".
  static constexpr int kLayerCount = 1;
  static String LayerName(int layer);
  static int LayerIndex(std::string_view name);
  static void CheckLayer(int layer, bool anyAllowed = false);

  bool isInTransition() const { return next_.has_value(); }
  /// Whether the machine stands in a state.
  bool isInitialized() const { return current_.has_value(); }
  /// During a transition the current state is the one being left. All zero where there is none.
  AnimatorStateInfo currentState() const { return InfoOf(current_); }
  AnimatorStateInfo nextState() const { return InfoOf(next_); }
  AnimatorTransitionInfo transition() const;
  Array<AnimatorClipInfo> currentClips() const;
  /// The clip of the state being entered, or none.
  Array<AnimatorClipInfo> nextClips() const;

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
  /// Moves the object over the window of the current state's normalised time from `start` to
  /// `end`, so that `part` reaches the pose. Leaving the state ends the match.
  void MatchTarget(const Vector3& position, const Quaternion& rotation, AvatarTarget part,
                   const MatchWeights& weights, float start, float end = 1);
  void InterruptMatchTarget(bool complete = true);
  bool isMatchingTarget() const { return match_.active(); }
  /// The pose being matched, or zero.
  Vector3 targetPosition() const;
  Quaternion targetRotation() const;

  /// The transform under this object that plays the humanoid's bone, or null.
  Ref<Transform> GetBoneTransform(HumanBodyBones bone) const;
  /// The humanoid's hips, or the object itself without them.
  Vector3 bodyPosition() const { return body()->position(); }
  void setBodyPosition(const Vector3& position) { body()->setPosition(position); }
  Quaternion bodyRotation() const { return body()->rotation(); }
  void setBodyRotation(const Quaternion& rotation) { body()->setRotation(rotation); }
  /// The height of the rig's hips at rest, or 1 for a rig that is not human.
  float humanScale() const;
  /// Whether a clip of the machine moves the object itself.
  bool hasRootMotion() const;

  /// Looks the animated objects up afresh and starts the machine again.
  void Rebind() { Restart(); }
  /// Gives every property that was posed the value it had before it was first posed.
  void WriteDefaultValues();

  AnimatorUpdateMode updateMode() const;
  void setUpdateMode(AnimatorUpdateMode mode);

  /// Keeps the states of the frames from now on, up to `frameCount` of them (0 for the most).
  void StartRecording(int frameCount);
  void StopRecording() { recording_ = false; }
  /// The machine stops moving on, and `playbackTime` poses the object as it was then.
  void StartPlayback();
  void StopPlayback() { playingBack_ = false; }
  AnimatorRecorderMode recorderMode() const;
  float recorderStartTime() const { return recorded_.empty() ? -1 : recorded_.front().at; }
  float recorderStopTime() const { return recorded_.empty() ? -1 : recorded_.back().at; }
  float playbackTime() const { return playbackTime_; }
  void setPlaybackTime(float seconds);
  /// The most frames that a recording keeps, whatever count a script asks for.
  static constexpr int kMostRecordedFrames = 10000;

  /// Goes back to the first state and the parameters' defaults.
  void Restart();
  /// Moves the machine on and poses the object. Each frame, or each fixed step, does this by
  /// itself, as the culling mode allows.
  void Update(float seconds) { Run(seconds, /*poses=*/true); }
  void Advance();
  bool stepsWithPhysics() const { return physicsMode_ && !useUnscaledTime; }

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
  /// The machine moves on only when `Update` is called.
  bool manualUpdate = false;
  IKGoals ik;
  AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
  // Kept for the scripts: there is no physics body or foot placement for them to steer.
  bool layersAffectMassCenter = false;
  bool stabilizeFeet = false;
  float feetPivotActive = 0;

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

  /// One frame as it was recorded.
  struct Frame {
    float at = 0;
    std::optional<Visit> current;
    std::optional<Visit> next;
    float blend = 0;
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
  Array<AnimatorClipInfo> ClipsOf(const std::optional<Visit>& visit, float weight) const;
  Ref<Transform> body() const;
  void Record(float seconds);
  void Run(float seconds, bool poses);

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
  TargetMatch match_;
  Pose defaults_;
  bool physicsMode_ = false;
  std::deque<Frame> recorded_;
  size_t recordLimit_ = 0;
  float recordedSeconds_ = 0;
  float playbackTime_ = 0;
  bool recording_ = false;
  bool playingBack_ = false;
};

}  // namespace kr
