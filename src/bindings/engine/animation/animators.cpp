/*
 * Lists what scripts can see and call on the animation types. Each `Describe` overload fills the
 * row of one type, and `AddAnimatorRows` at the end registers them all. The animator and the
 * controller playable share templates for their state-machine members, which reach the machine
 * through `Behind`: an animator is returned as it is, while a view looks its animator up. A view
 * is made from nothing but an animator's id, so graphs, playables, outputs and handles turn into
 * one another by copying that id. The machine has a single layer, so layer numbers are checked
 * rather than used to choose one.
 */
#include "base/arithmetic.h"
#include "bindings/library/list_family.h"
#include "bindings/library/table_families.h"
#include "platform/engine/animation/animator_override_controller.h"
#include "platform/engine/animation/playables.h"
#include "platform/engine/math/math.h"

namespace kr {
namespace {

void Describe(Wrap<AnimatorStateInfo>& w) {
  w.Method<&AnimatorStateInfo::IsName>("IsName(name)");
  w.Method<&AnimatorStateInfo::IsTag>("IsTag(tag)");
  w.Property<&AnimatorStateInfo::nameHash>("nameHash");
  w.Property<&AnimatorStateInfo::tagHash>("tagHash");
  w.Property<&AnimatorStateInfo::normalizedTime>("normalizedTime");
  w.Property<&AnimatorStateInfo::length>("length");
  w.Property<&AnimatorStateInfo::speed>("speed");
  w.Property<&AnimatorStateInfo::loop>("loop");
  w.Property<&AnimatorStateInfo::shortNameHash>("shortNameHash");
  w.Property<&AnimatorStateInfo::speedMultiplier>("speedMultiplier");
}

void Describe(Wrap<AnimatorClipInfo>& w) {
  // No name is given here, so scripts reach the clip through `clip` and not through its id.
  w.HiddenFields<&AnimatorClipInfo::clipId>();
  w.Property<&AnimatorClipInfo::clip>("clip");
  w.Property<&AnimatorClipInfo::weight>("weight");
}

void Describe(Wrap<AnimatorTransitionInfo>& w) {
  w.Method<&AnimatorTransitionInfo::IsName>("IsName(name)");
  w.Method<&AnimatorTransitionInfo::IsUserName>("IsUserName(name)");
  w.Property<&AnimatorTransitionInfo::nameHash>("nameHash");
  w.Property<&AnimatorTransitionInfo::duration>("duration");
  w.Property<&AnimatorTransitionInfo::normalizedTime>("normalizedTime");
  w.Property<&AnimatorTransitionInfo::fromAnyState>("fromAnyState");
  w.Property<&AnimatorTransitionInfo::fullPathHash>("fullPathHash");
  w.Property<&AnimatorTransitionInfo::userNameHash>("userNameHash");
  w.Property<&AnimatorTransitionInfo::destinationHash>("destinationHash");
}

void Describe(Wrap<MatchWeights>& w) {
  w.AutoProperty<&MatchWeights::position>("position");
  w.AutoProperty<&MatchWeights::rotation>("rotation");
}

void Describe(Wrap<AnimatorParameter>& w) {
  w.Constructor<>();
  w.Property<&AnimatorParameter::nameHash>("nameHash");
  w.AutoProperty<&AnimatorParameter::name>("name");
  w.AutoProperty<&AnimatorParameter::type>("type");
  w.AutoProperty<&AnimatorParameter::defaultValue>("defaultValue");
  // The three typed defaults are views of the one number in `defaultValue`, so writing one changes
  // what the others read. Setting `defaultBool` to true stores 1, which `defaultFloat` then reads
  // as 1.
  w.Property(
      "defaultFloat", [](AnimatorParameter& self) { return static_cast<float>(self.defaultValue); },
      [](AnimatorParameter& self, float value) { self.defaultValue = value; });
  // A plain C++ cast of a floating-point number outside the range of `int` is undefined, so the
  // conversion is left to `ToInt`.
  w.Property(
      "defaultInt", [](AnimatorParameter& self) { return ToInt(self.defaultValue); },
      [](AnimatorParameter& self, int value) { self.defaultValue = value; });
  // Any number but 0 reads as true. With a default of 0.5 this gives true, and writing that true
  // back replaces the 0.5 with 1.
  w.Property(
      "defaultBool", [](AnimatorParameter& self) { return self.defaultValue != 0; },
      [](AnimatorParameter& self, bool value) { self.defaultValue = value; });
}

void Describe(Wrap<StateMachineBehaviour>& w) {
  w.Method<&StateMachineBehaviour::OnStateEnter>("OnStateEnter(animator, stateInfo)");
  w.Method<&StateMachineBehaviour::OnStateUpdate>("OnStateUpdate(animator, stateInfo)");
  w.Method<&StateMachineBehaviour::OnStateExit>("OnStateExit(animator, stateInfo)");
}

void Describe(Wrap<AnimatorController>& w) {
  w.Constructor<>();
  w.Method<&AnimatorController::AddParameter>("AddParameter(name, type)");
  w.Method<&AnimatorController::AddState>("AddState(name, clip)");
  w.Method<&AnimatorController::AddBehaviour>("AddBehaviour(state, behaviour)");
  w.Method<&AnimatorController::AddTransition>("AddTransition(from, to, seconds, exitTime)");
  w.Method<&AnimatorController::AddCondition>("AddCondition(parameter, comparison, threshold)");
  w.Property<&AnimatorController::animationClips>("animationClips");
}

void Describe(Wrap<AnimatorOverrideController>& w) {
  using Overrides = AnimatorOverrideController;
  w.Constructor<>();
  w.Constructor<const Ref<AnimatorController>&>("(overridden)");
  w.Method<&Overrides::GetOverrides>("GetOverrides(overrides)");
  w.Method<&Overrides::ApplyOverrides>("ApplyOverrides(overrides)");
  w.Property<&Overrides::controller, &Overrides::setController>("controller");
  w.Property<&Overrides::overridesCount>("overridesCount");
  // Resolves the name to the original clip first and then uses the same two functions as the
  // indexer by clip, so both forms read and write the same overrides. What `FindOriginal` gives
  // for an unknown name is passed on as it is.
  w.Indexer(
      "[name]",
      [](Overrides& self, const String& name) { return self.ClipFor(self.FindOriginal(name)); },
      [](Overrides& self, const String& name, const Ref<AnimationClip>& clip) {
        self.Replace(self.FindOriginal(name), clip);
      });
  w.Indexer<&Overrides::ClipFor, &Overrides::Replace>("[original]");
}

/// The animator that a view stands for. It throws once that animator is gone, so members that
/// need no animator still call it, to fail as the others do.
Animator& Behind(Animator& animator) {
  return animator;
}

template <FixedName Name>
Animator& Behind(const AnimatorView<Name>& view) {
  // The view has an id and no hold on the animator, so each call looks it up anew. Use the
  // reference within the call and do not store it.
  return *view.animator();
}

// The two `HashOf` overloads let one lambda body serve both kinds of key. A number counts as a
// finished hash and passes unchanged; text goes through `AnimatorHash`, the function that scripts
// call as `StringToHash`. `Play(name)` and `Play(StringToHash(name))` therefore reach the same
// state.
int HashOf(int hash) {
  return hash;
}

int HashOf(std::string_view name) {
  return AnimatorHash(name);
}

/// What drives a state machine. `Key` names a state or a parameter: by text, or by its hash.
template <class Key, class T>
void DescribeControls(Wrap<T>& w) {
  // The template runs once for each `Key`, so every name here is registered twice and scripts get
  // two overloads that differ in the type of the key. The names must stay the same for both.
  w.Method("HasState(state)",
           [](T& self, Key state) { return Behind(self).HasState(HashOf(state)); });
  w.Method("Play(state)", [](T& self, Key state) { Behind(self).Play(HashOf(state)); });
  w.Method("Play(state, at)",
           [](T& self, Key state, float at) { Behind(self).Play(HashOf(state), at); });
  w.Method("CrossFade(state, seconds)", [](T& self, Key state, float seconds) {
    Behind(self).CrossFade(HashOf(state), seconds);
  });
  // Parameters of every kind are read as one number through `GetValue`, and the getters differ
  // only in how they convert it. A stored 2.5 reads as 2.5 here and as true through `GetBool`.
  w.Method("GetFloat(key)",
           [](T& self, Key key) { return static_cast<float>(Behind(self).GetValue(HashOf(key))); });
  w.Method("GetInteger(key)",
           [](T& self, Key key) { return ToInt(Behind(self).GetValue(HashOf(key))); });
  w.Method("GetBool(key)",
           [](T& self, Key key) { return Behind(self).GetValue(HashOf(key)) != 0; });
  w.Method("SetFloat(key, value)",
           [](T& self, Key key, float value) { Behind(self).SetValue(HashOf(key), value); });
  w.Method("SetInteger(key, value)",
           [](T& self, Key key, int value) { Behind(self).SetValue(HashOf(key), value); });
  w.Method("SetBool(key, value)",
           [](T& self, Key key, bool value) { Behind(self).SetValue(HashOf(key), value); });
  // A trigger is an ordinary parameter holding 1 or 0. While it is set, `GetBool` with the same
  // key gives true, and `SetBool(key, false)` has the same effect as `ResetTrigger`.
  w.Method("SetTrigger(key)", [](T& self, Key key) { Behind(self).SetValue(HashOf(key), 1); });
  w.Method("ResetTrigger(key)", [](T& self, Key key) { Behind(self).SetValue(HashOf(key), 0); });
}

template <class T>
void DescribeStateMachine(Wrap<T>& w) {
  // Only `Key` is spelled out, which works because it is the first template parameter; `T` is
  // deduced from `w`.
  DescribeControls<std::string_view>(w);
  DescribeControls<int>(w);
  // These read the machine at the moment of the call. On a view they go through the lookup, so
  // they throw once the animator is gone.
  w.Property("isInTransition", [](T& self) { return Behind(self).isInTransition(); });
  w.Property("currentState", [](T& self) { return Behind(self).currentState(); });
  w.Property("nextState", [](T& self) { return Behind(self).nextState(); });
  w.Property("transition", [](T& self) { return Behind(self).transition(); });
  w.Property("currentClips", [](T& self) { return Behind(self).currentClips(); });
  w.Property("parameters", [](T& self) { return Behind(self).parameters(); });
}

/// Forms with a layer or in other units, by text or by hash.
template <class Key, class T>
void DescribeLayeredControls(Wrap<T>& w) {
  // The layer is checked and then dropped, as there is no second layer to play on. The result of
  // `CheckLayer` is unused, so it can refuse only by throwing, and it runs first so that a refused
  // call leaves the machine as it was. The members that start a state pass `true`, while the
  // reading members in `DescribeLayers` leave that argument out; keep the two forms apart when
  // adding members.
  w.Method("Play(state, layer)", [](T& self, Key state, int layer) {
    Animator::CheckLayer(layer, true);
    Behind(self).Play(HashOf(state));
  });
  w.Method("Play(state, layer, at)", [](T& self, Key state, int layer, float at) {
    Animator::CheckLayer(layer, true);
    Behind(self).Play(HashOf(state), at);
  });
  // The fixed-time forms use `PlayAt`, which takes its starting point in seconds, instead of
  // `Play`. Without a time given, the state starts at 0 seconds.
  w.Method("PlayInFixedTime(state)",
           [](T& self, Key state) { Behind(self).PlayAt(HashOf(state), 0); });
  w.Method("PlayInFixedTime(state, layer)", [](T& self, Key state, int layer) {
    Animator::CheckLayer(layer, true);
    Behind(self).PlayAt(HashOf(state), 0);
  });
  w.Method("PlayInFixedTime(state, layer, seconds)",
           [](T& self, Key state, int layer, float seconds) {
             Animator::CheckLayer(layer, true);
             Behind(self).PlayAt(HashOf(state), seconds);
           });
  w.Method("CrossFade(state, seconds, layer)", [](T& self, Key state, float seconds, int layer) {
    Animator::CheckLayer(layer, true);
    Behind(self).CrossFade(HashOf(state), seconds);
  });
  // `seconds` is the length of the fade and `start` the point where the new state begins. The last
  // fixed-time form below gives that point in seconds and needs `CrossFadeFrom` for it.
  w.Method("CrossFade(state, seconds, layer, start)",
           [](T& self, Key state, float seconds, int layer, float start) {
             Animator::CheckLayer(layer, true);
             Behind(self).CrossFade(HashOf(state), seconds, start);
           });
  // The length is a fraction here and not a number of seconds, hence a separate function of the
  // animator.
  w.Method("CrossFadeNormalized(state, fraction)", [](T& self, Key state, float fraction) {
    Behind(self).CrossFadeNormalized(HashOf(state), fraction);
  });
  w.Method("CrossFadeNormalized(state, fraction, layer)",
           [](T& self, Key state, float fraction, int layer) {
             Animator::CheckLayer(layer, true);
             Behind(self).CrossFadeNormalized(HashOf(state), fraction);
           });
  w.Method("CrossFadeNormalized(state, fraction, layer, start)",
           [](T& self, Key state, float fraction, int layer, float start) {
             Animator::CheckLayer(layer, true);
             Behind(self).CrossFadeNormalized(HashOf(state), fraction, start);
           });
  // `CrossFade` already measures the fade in seconds, so this is the same call as
  // `CrossFade(state, seconds)` under a second name.
  w.Method("CrossFadeInFixedTime(state, seconds)", [](T& self, Key state, float seconds) {
    Behind(self).CrossFade(HashOf(state), seconds);
  });
  w.Method("CrossFadeInFixedTime(state, seconds, layer)",
           [](T& self, Key state, float seconds, int layer) {
             Animator::CheckLayer(layer, true);
             Behind(self).CrossFade(HashOf(state), seconds);
           });
  // Both the length and the starting point are in seconds here. Passing `startSeconds` as the last
  // argument of `CrossFade` would give it the wrong unit.
  w.Method("CrossFadeInFixedTime(state, seconds, layer, startSeconds)",
           [](T& self, Key state, float seconds, int layer, float startSeconds) {
             Animator::CheckLayer(layer, true);
             Behind(self).CrossFadeFrom(HashOf(state), seconds, startSeconds);
           });
  // The elapsed time comes from the script and not from the animator's clock, so the caller
  // decides how far one call moves the value.
  w.Method("SetFloat(key, value, dampSeconds, elapsed)",
           [](T& self, Key key, float value, float dampSeconds, float elapsed) {
             Behind(self).SetValueDamped(HashOf(key), value, dampSeconds, elapsed);
           });
  // No curve of a clip drives a parameter here.
  w.Method("IsParameterControlledByCurve(key)", [](T& self, Key) {
    Behind(self);
    return false;
  });
}

/// Fills `into` with what `clips` gives for a layer.
template <class T>
void CopyClips(T& self, int layer, List<AnimatorClipInfo>& into,
               Array<AnimatorClipInfo> (Animator::*clips)() const) {
  // Checked before the list is cleared, so a refused layer leaves the caller's list untouched.
  Animator::CheckLayer(layer);
  // The list is replaced and not extended: two calls in a row with 2 playing clips leave 2
  // entries, not 4.
  into.Clear();
  // The member pointer chooses between the current and the next clips. The array it returns lives
  // until the loop ends, so iterating over the temporary is valid.
  for (const AnimatorClipInfo& clip : (Behind(self).*clips)()) into.Add(clip);
}

/// What the machine reports of its one layer.
template <class T>
void DescribeLayers(Wrap<T>& w) {
  // The layer is checked before the animator is looked up, so with a bad layer and a lost animator
  // the script hears about the layer. The members for layer weights further down do it the other
  // way round.
  w.Method("GetCurrentStateInfo(layer)", [](T& self, int layer) {
    Animator::CheckLayer(layer);
    return Behind(self).currentState();
  });
  w.Method("GetNextStateInfo(layer)", [](T& self, int layer) {
    Animator::CheckLayer(layer);
    return Behind(self).nextState();
  });
  w.Method("GetTransitionInfo(layer)", [](T& self, int layer) {
    Animator::CheckLayer(layer);
    return Behind(self).transition();
  });
  w.Method("IsInTransition(layer)", [](T& self, int layer) {
    Animator::CheckLayer(layer);
    return Behind(self).isInTransition();
  });
  w.Method("GetCurrentClipInfo(layer)", [](T& self, int layer) {
    Animator::CheckLayer(layer);
    return Behind(self).currentClips();
  });
  w.Method("GetNextClipInfo(layer)", [](T& self, int layer) {
    Animator::CheckLayer(layer);
    return Behind(self).nextClips();
  });
  // The count comes from fetching the whole clip array and taking its length, so it agrees with
  // what `GetCurrentClipInfo` returns at that moment.
  w.Method("GetCurrentClipInfoCount(layer)", [](T& self, int layer) {
    Animator::CheckLayer(layer);
    return Behind(self).currentClips().length();
  });
  w.Method("GetNextClipInfoCount(layer)", [](T& self, int layer) {
    Animator::CheckLayer(layer);
    return Behind(self).nextClips().length();
  });
  // This overload shares its name with the one that returns an array. It refills a list owned by
  // the script, which can therefore be reused from frame to frame.
  w.Method("GetCurrentClipInfo(layer, clips)",
           [](T& self, int layer, List<AnimatorClipInfo>& clips) {
             CopyClips(self, layer, clips, &Animator::currentClips);
           });
  w.Method("GetNextClipInfo(layer, clips)", [](T& self, int layer, List<AnimatorClipInfo>& clips) {
    CopyClips(self, layer, clips, &Animator::nextClips);
  });
  w.Method("GetParameter(index)",
           [](T& self, int index) { return Behind(self).GetParameter(index); });
  w.Method("GetLayerName(layer)", [](T& self, int layer) {
    Behind(self);
    return Animator::LayerName(layer);
  });
  w.Method("GetLayerIndex(name)", [](T& self, std::string_view name) {
    Behind(self);
    return Animator::LayerIndex(name);
  });
  // The weight is a constant, but both a lost animator and a bad layer still throw before it is
  // returned.
  w.Method("GetLayerWeight(layer)", [](T& self, int layer) {
    Behind(self);
    Animator::CheckLayer(layer);
    return 1.0f;
  });
  // The base layer always weighs 1, whatever it is given.
  w.Method("SetLayerWeight(layer, weight)", [](T& self, int layer, float) {
    Behind(self);
    Animator::CheckLayer(layer);
  });
}

/// Goals for the limbs and the gaze of a humanoid.
void DescribeIK(Wrap<Animator>& w) {
  // The goals are reached directly through `self.ik`, without `Behind`, because only the
  // animator's own row includes them. The controller playable does not offer them.
  w.Method("SetIKPosition(goal, position)",
           [](Animator& self, AvatarIKGoal goal, const Vector3& position) {
             self.ik.setPosition(goal, position);
           });
  w.Method("GetIKPosition(goal)",
           [](Animator& self, AvatarIKGoal goal) { return self.ik.position(goal); });
  w.Method("SetIKPositionWeight(goal, weight)",
           [](Animator& self, AvatarIKGoal goal, float weight) {
             self.ik.setPositionWeight(goal, weight);
           });
  w.Method("GetIKPositionWeight(goal)",
           [](Animator& self, AvatarIKGoal goal) { return self.ik.positionWeight(goal); });
  w.Method("SetIKRotation(goal, rotation)",
           [](Animator& self, AvatarIKGoal goal, const Quaternion& rotation) {
             self.ik.setRotation(goal, rotation);
           });
  w.Method("GetIKRotation(goal)",
           [](Animator& self, AvatarIKGoal goal) { return self.ik.rotation(goal); });
  w.Method("SetIKRotationWeight(goal, weight)",
           [](Animator& self, AvatarIKGoal goal, float weight) {
             self.ik.setRotationWeight(goal, weight);
           });
  w.Method("GetIKRotationWeight(goal)",
           [](Animator& self, AvatarIKGoal goal) { return self.ik.rotationWeight(goal); });
  w.Method("SetIKHintPosition(hint, position)",
           [](Animator& self, AvatarIKHint hint, const Vector3& position) {
             self.ik.setHintPosition(hint, position);
           });
  w.Method("GetIKHintPosition(hint)",
           [](Animator& self, AvatarIKHint hint) { return self.ik.hintPosition(hint); });
  w.Method(
      "SetIKHintPositionWeight(hint, weight)",
      [](Animator& self, AvatarIKHint hint, float weight) { self.ik.setHintWeight(hint, weight); });
  w.Method("GetIKHintPositionWeight(hint)",
           [](Animator& self, AvatarIKHint hint) { return self.ik.hintWeight(hint); });
  w.Method("SetLookAtPosition(position)",
           [](Animator& self, const Vector3& position) { self.ik.setLookAtPosition(position); });
  // The shorter forms keep every weight they do not name by passing the stored one back. If body
  // is 0.5 and head is 1, `SetLookAtWeight(0.8)` changes the overall weight to 0.8 and leaves
  // those two as they were.
  w.Method("SetLookAtWeight(weight)", [](Animator& self, float weight) {
    const IKGoals::LookAt& now = self.ik.lookAt();
    self.ik.setLookAtWeights(weight, now.bodyWeight, now.headWeight, now.eyesWeight,
                             now.clampWeight);
  });
  w.Method("SetLookAtWeight(weight, body)", [](Animator& self, float weight, float body) {
    const IKGoals::LookAt& now = self.ik.lookAt();
    self.ik.setLookAtWeights(weight, body, now.headWeight, now.eyesWeight, now.clampWeight);
  });
  w.Method("SetLookAtWeight(weight, body, head)",
           [](Animator& self, float weight, float body, float head) {
             const IKGoals::LookAt& now = self.ik.lookAt();
             self.ik.setLookAtWeights(weight, body, head, now.eyesWeight, now.clampWeight);
           });
  w.Method("SetLookAtWeight(weight, body, head, eyes)",
           [](Animator& self, float weight, float body, float head, float eyes) {
             self.ik.setLookAtWeights(weight, body, head, eyes, self.ik.lookAt().clampWeight);
           });
  // The only form that can change the clamp weight.
  w.Method("SetLookAtWeight(weight, body, head, eyes, clamp)",
           [](Animator& self, float weight, float body, float head, float eyes, float clamp) {
             self.ik.setLookAtWeights(weight, body, head, eyes, clamp);
           });
}

/// Recording frames of the machine and posing the object from them.
void DescribeRecorder(Wrap<Animator>& w) {
  w.Method<&Animator::StartRecording>("StartRecording(frameCount)");
  w.Method<&Animator::StopRecording>("StopRecording");
  w.Method<&Animator::StartPlayback>("StartPlayback");
  w.Method<&Animator::StopPlayback>("StopPlayback");
  // Of these four properties only `playbackTime` is given a setter. Scripts can read the mode and
  // the recorded range but not assign them.
  w.Property<&Animator::recorderMode>("recorderMode");
  w.Property<&Animator::recorderStartTime>("recorderStartTime");
  w.Property<&Animator::recorderStopTime>("recorderStopTime");
  w.Property<&Animator::playbackTime, &Animator::setPlaybackTime>("playbackTime");
}

/// Where the object and its humanoid body stand, and how they are moved to a target.
void DescribeBody(Wrap<Animator>& w) {
  // `MatchTarget` is overloaded, so its bare address would be ambiguous. `Overload` picks the
  // version with these parameter types.
  w.Method<Overload<const Vector3&, const Quaternion&, const MatchWeights&>(
      &Animator::MatchTarget)>("MatchTarget(position, rotation, weights)");
  w.Method("MatchTarget(position, rotation, part, weights, start)",
           [](Animator& self, const Vector3& position, const Quaternion& rotation,
              AvatarTarget part, const MatchWeights& weights,
              float start) { self.MatchTarget(position, rotation, part, weights, start); });
  w.Method("MatchTarget(position, rotation, part, weights, start, end)",
           [](Animator& self, const Vector3& position, const Quaternion& rotation,
              AvatarTarget part, const MatchWeights& weights, float start,
              float end) { self.MatchTarget(position, rotation, part, weights, start, end); });
  // `InterruptMatchTarget` has a default argument, and a member pointer does not carry defaults.
  // The form without arguments therefore needs a lambda, while the next line can bind the function
  // directly.
  w.Method("InterruptMatchTarget", [](Animator& self) { self.InterruptMatchTarget(); });
  w.Method<&Animator::InterruptMatchTarget>("InterruptMatchTarget(complete)");
  w.Property<&Animator::isMatchingTarget>("isMatchingTarget");
  w.Property<&Animator::targetPosition>("targetPosition");
  w.Property<&Animator::targetRotation>("targetRotation");
  w.Method<&Animator::GetBoneTransform>("GetBoneTransform(bone)");
  w.Property<&Animator::bodyPosition, &Animator::setBodyPosition>("bodyPosition");
  w.Property<&Animator::bodyRotation, &Animator::setBodyRotation>("bodyRotation");
  // The root is the object's own transform, so writing it moves the object itself. `bodyPosition`
  // and `bodyRotation` go through the animator's accessors instead.
  w.Property(
      "rootPosition", [](Animator& self) { return self.transform()->position(); },
      [](Animator& self, const Vector3& position) { self.transform()->setPosition(position); });
  w.Property(
      "rootRotation", [](Animator& self) { return self.transform()->rotation(); },
      [](Animator& self, const Quaternion& rotation) { self.transform()->setRotation(rotation); });
  // The clips here move no root, so there is no motion of it to report or to apply.
  w.Property("deltaPosition", [](Animator&) { return Vector3(); });
  // No turn is the identity quaternion; one made of four zeros would not be a rotation at all.
  w.Property("deltaRotation", [](Animator&) { return Quaternion::identity(); });
  w.Property("velocity", [](Animator&) { return Vector3(); });
  w.Property("angularVelocity", [](Animator&) { return Vector3(); });
  w.Property("gravityWeight", [](Animator&) { return 0.0f; });
  w.Method("ApplyBuiltinRootMotion", [](Animator&) {});
  w.Property<&Animator::humanScale>("humanScale");
  w.Property<&Animator::hasRootMotion>("hasRootMotion");
  w.AutoProperty<&Animator::layersAffectMassCenter>("layersAffectMassCenter");
  w.AutoProperty<&Animator::stabilizeFeet>("stabilizeFeet");
  // Written out in place of an `AutoProperty` because the setter limits the weight to 0 through 1:
  // a script that writes 1.5 reads back 1, and one that writes -0.2 reads back 0.
  w.Property(
      "feetPivotActive", [](Animator& self) { return self.feetPivotActive; },
      [](Animator& self, float weight) { self.feetPivotActive = Math::Clamp01(weight); });
}

void Describe(Wrap<Animator>& w) {
  w.Constructor<>();
  // Two script names for one function. Its result is what the overloads with an `int` key expect,
  // so a script can hash a name once and reuse the number.
  w.Static<&AnimatorHash>("Hash(name)");
  w.Static<&AnimatorHash>("StringToHash(name)");
  DescribeStateMachine(w);
  DescribeLayeredControls<std::string_view>(w);
  DescribeLayeredControls<int>(w);
  DescribeLayers(w);
  DescribeIK(w);
  DescribeRecorder(w);
  DescribeBody(w);
  w.Property("layerCount", [](Animator&) { return Animator::kLayerCount; });
  w.Property<&Animator::parameterCount>("parameterCount");
  w.Property<&Animator::isHuman>("isHuman");
  w.Property<&Animator::isInitialized>("isInitialized");
  // True as soon as a controller is set, whether or not the animator is running.
  w.Property("hasBoundPlayables", [](Animator& self) { return self.controller() != nullptr; });
  w.Property("hasTransformHierarchy", [](Animator&) { return true; });
  w.AutoProperty<&Animator::keepStateOnDisable>("keepStateOnDisable");
  w.AutoProperty<&Animator::fireEvents>("fireEvents");
  w.AutoProperty<&Animator::logWarnings>("logWarnings");
  w.AutoProperty<&Animator::applyRootMotion>("applyRootMotion");
  w.AutoProperty<&Animator::cullingMode>("cullingMode");
  w.Property<&Animator::updateMode, &Animator::setUpdateMode>("updateMode");
  w.Property("nextClips", [](Animator& self) { return self.nextClips(); });
  // Takes no layer and passes 0, the base layer. As in the layered forms, the list is cleared
  // before it is filled.
  w.Method("GetCurrentClips(clips)", [](Animator& self, List<AnimatorClipInfo>& clips) {
    CopyClips(self, 0, clips, &Animator::currentClips);
  });
  w.Method<&Animator::Restart>("Restart");
  w.Method<&Animator::Rebind>("Rebind");
  w.Method<&Animator::WriteDefaultValues>("WriteDefaultValues");
  w.Method<&Animator::Update>("Update(seconds)");
  w.Property<&Animator::controller, &Animator::setController>("controller");
  // Takes the handle where the other members take a plain reference, because `PlayableGraph::Of`
  // is given the `Ref` itself.
  w.Property("graph", [](const Ref<Animator>& self) { return PlayableGraph::Of(self); });
  w.AutoProperty<&Animator::speed>("speed");
  // The same flag that `SetTimeUpdateMode` of a graph writes, so a change made through either one
  // shows in the other.
  w.AutoProperty<&Animator::useUnscaledTime>("useUnscaledTime");
  w.AutoProperty<&Animator::avatar>("avatar");
}

template <class View>
void DescribeView(Wrap<View>& w) {
  // `w` depends on the template parameter, so the `template` keyword is needed for the compiler to
  // read `<` as the start of an argument list.
  w.template HiddenFields<&View::animatorId>();
  // Compares ids without looking up an animator. Two views obtained separately are equal if they
  // stand for the same animator, and comparing still works after it is gone.
  w.Operator("op_Equality(left, right)",
             [](View left, View right) { return left.animatorId == right.animatorId; });
  w.Operator("op_Inequality(left, right)",
             [](View left, View right) { return left.animatorId != right.animatorId; });
  w.Property("isValid", kMember<&View::isValid>);
}

template <class Other, class View>
void DescribeLink(Wrap<View>& w, std::string_view name) {
  // Copies the id and looks nothing up, so following a link works even without an animator; the
  // new view is then as invalid as this one. `Other` stands first in the template so that callers
  // name it alone.
  w.Property(name, [](const View& self) { return Other{self.animatorId}; });
}

void Describe(Wrap<PlayableGraph>& w) {
  using Graph = PlayableGraph;
  DescribeView(w);
  w.Method("Evaluate(seconds)", [](Graph& self, float seconds) { Behind(self).Update(seconds); });
  // An update by 0 seconds: the machine is evaluated but its time does not advance.
  w.Method("Evaluate", [](Graph& self) { Behind(self).Update(0); });
  // A graph has no switch of its own. Playing and stopping enable and disable the animator
  // component, which affects everything else that uses that animator.
  w.Method("Play", [](Graph& self) { Behind(self).setEnabled(true); });
  w.Method("Stop", [](Graph& self) { Behind(self).setEnabled(false); });
  // Asks the view itself and avoids `Behind`, which would throw in the very case where the answer
  // is false.
  w.Method("IsValid", [](Graph& self) { return self.isValid(); });
  w.Method("IsPlaying", [](Graph& self) { return Behind(self).isActiveAndEnabled(); });
  // A machine runs until its animator goes.
  w.Method("IsDone", [](Graph& self) { return !self.isValid(); });
  // One animator stands for the whole graph, so it counts as one output, one root and one
  // playable. Once it is gone the counts are 0, and asking for them does not throw.
  w.Method("GetOutputCount", [](Graph& self) { return self.isValid() ? 1 : 0; });
  w.Method("GetRootPlayableCount", [](Graph& self) { return self.isValid() ? 1 : 0; });
  w.Method("GetPlayableCount", [](Graph& self) { return self.isValid() ? 1 : 0; });
  w.Method("GetRootPlayable(index)", [](Graph& self, int index) {
    // Index 0 is the only one accepted. For a graph whose animator is gone the count is 0, so
    // index 0 is refused as well.
    CheckIndex(index, self.isValid() ? 1 : 0);
    return Playable{self.animatorId};
  });
  w.Method("GetOutput(index)", [](Graph& self, int index) {
    CheckIndex(index, self.isValid() ? 1 : 0);
    return PlayableOutput{self.animatorId};
  });
  w.Method("GetEditorName", [](Graph& self) { return Behind(self).name(); });
  w.Method("GetTimeUpdateMode", [](Graph& self) {
    const Animator& animator = Behind(self);
    // Manual updating takes precedence over the choice of clock: with both flags set, the mode
    // reads as `Manual`.
    if (animator.manualUpdate) return DirectorUpdateMode::Manual;
    return animator.useUnscaledTime ? DirectorUpdateMode::UnscaledGameTime
                                    : DirectorUpdateMode::GameTime;
  });
  // The audio clock is the real-time clock here, which unscaled time follows.
  w.Method("SetTimeUpdateMode(mode)", [](Graph& self, DirectorUpdateMode mode) {
    Animator& animator = Behind(self);
    // Both flags are assigned on every call, so leaving manual mode needs no extra step. Setting
    // `DSPClock` stores only the unscaled flag, and the mode then reads back as
    // `UnscaledGameTime`.
    animator.manualUpdate = mode == DirectorUpdateMode::Manual;
    animator.useUnscaledTime =
        mode == DirectorUpdateMode::UnscaledGameTime || mode == DirectorUpdateMode::DSPClock;
  });
  // Reads the same switch that it writes, so a value comes back as it was set. `IsPlaying()` asks
  // for more: for an enabled animator on an inactive object this property is true and the method
  // false.
  w.Property(
      "isPlaying", [](Graph& self) { return Behind(self).enabled(); },
      [](Graph& self, bool playing) { Behind(self).setEnabled(playing); });
  DescribeLink<Playable>(w, "root");
  DescribeLink<PlayableOutput>(w, "output");
}

template <class View>
void DescribeHandle(Wrap<View>& w) {
  DescribeView(w);
  w.Method("IsValid", [](View& self) { return self.isValid(); });
  w.Method("Equals(other)",
           [](View& self, View other) { return self.animatorId == other.animatorId; });
  // The id is its own hash, which keeps the hash in step with `Equals`: handles that compare equal
  // have equal hashes.
  w.Method("GetHashCode", [](View& self) { return self.animatorId; });
}

void Describe(Wrap<Playable>& w) {
  DescribeView(w);
  DescribeLink<PlayableHandle>(w, "handle");
  DescribeLink<PlayableGraph>(w, "graph");
}

void Describe(Wrap<PlayableOutput>& w) {
  DescribeView(w);
  DescribeLink<PlayableOutputHandle>(w, "handle");
  // The source of an output is the playable of the same animator, so this is again a copy of the
  // id. `target` below gives the animator itself.
  DescribeLink<Playable>(w, "source");
  w.Property<&PlayableOutput::animator>("target");
}

void Describe(Wrap<ControllerPlayable>& w) {
  DescribeView(w);
  // The same members as on the animator, but here `T` is a view, so `Behind` looks the animator up
  // on each call.
  DescribeStateMachine(w);
  DescribeLayeredControls<std::string_view>(w);
  DescribeLayeredControls<int>(w);
  DescribeLayers(w);
  w.Method("GetLayerCount", [](ControllerPlayable& self) {
    Behind(self);
    return Animator::kLayerCount;
  });
  w.Method("GetParameterCount",
           [](ControllerPlayable& self) { return Behind(self).parameterCount(); });
  DescribeLink<PlayableHandle>(w, "handle");
  // Both conversions only copy the id and check nothing. Scripts must ask for the way from the
  // general `Playable`, while the way back happens by itself.
  w.Operator("op_Explicit(playable)",
             [](Playable playable) { return ControllerPlayable{playable.animatorId}; });
  w.Operator("op_Implicit(playable)",
             [](ControllerPlayable playable) { return Playable{playable.animatorId}; });
}

}  // namespace

void AddAnimatorRows(Rows& rows) {
  // `Describe` names a whole set of overloads; the parameter type of `Add<T>` selects the one that
  // takes `Wrap<T>`. A new type needs both its overload above and a line here.
  rows.Add<AnimatorStateInfo>(Describe);
  rows.Add<AnimatorClipInfo>(Describe);
  rows.Add<AnimatorTransitionInfo>(Describe);
  rows.Add<MatchWeights>(Describe);
  rows.Add<AnimatorParameter>(Describe);
  rows.Add<StateMachineBehaviour>(Describe);
  rows.Add<AnimatorController>(Describe);
  rows.Add<AnimatorOverrideController>(Describe);
  rows.Add<Animator>(Describe);
  rows.Add<PlayableGraph>(Describe);
  rows.Add<Playable>(Describe);
  // The two handle types have no `Describe` of their own and share this template, whose `View` is
  // deduced from the row's type.
  rows.Add<PlayableHandle>(DescribeHandle);
  rows.Add<PlayableOutput>(Describe);
  rows.Add<PlayableOutputHandle>(DescribeHandle);
  rows.Add<ControllerPlayable>(Describe);

  // Scripts need the list type as well, since the forms of `GetCurrentClipInfo` and
  // `GetNextClipInfo` that fill a list take one as an argument.
  AddList<AnimatorClipInfo>(rows);
  // The template arguments repeat the two clip types that make up `Pair` and must change along
  // with it.
  rows.Add<AnimatorOverrideController::Pair>(DescribePair<Ref<AnimationClip>, Ref<AnimationClip>>);
  AddList<AnimatorOverrideController::Pair>(rows);
}

}  // namespace kr
