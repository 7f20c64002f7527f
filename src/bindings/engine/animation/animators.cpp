#include "base/arithmetic.h"
#include "bindings/library/list_family.h"
#include "bindings/library/table_families.h"
#include "platform/engine/animation/animator_override_controller.h"
#include "platform/engine/animation/playables.h"

namespace kr {
namespace {

void Describe(Wrap<AnimatorStateInfo>& w) {
  w.Method<&AnimatorStateInfo::IsName>("IsName");
  w.Method<&AnimatorStateInfo::IsTag>("IsTag");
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
  w.HiddenFields<&AnimatorClipInfo::clipId>();
  w.Property<&AnimatorClipInfo::clip>("clip");
  w.Property<&AnimatorClipInfo::weight>("weight");
}

void Describe(Wrap<AnimatorTransitionInfo>& w) {
  w.Method<&AnimatorTransitionInfo::IsName>("IsName");
  w.Method<&AnimatorTransitionInfo::IsUserName>("IsUserName");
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
}

void Describe(Wrap<StateMachineBehaviour>& w) {
  w.Method<&StateMachineBehaviour::OnStateEnter>("OnStateEnter");
  w.Method<&StateMachineBehaviour::OnStateUpdate>("OnStateUpdate");
  w.Method<&StateMachineBehaviour::OnStateExit>("OnStateExit");
}

void Describe(Wrap<AnimatorController>& w) {
  w.Constructor<>();
  w.Method<&AnimatorController::AddParameter>("AddParameter");
  w.Method<&AnimatorController::AddState>("AddState");
  w.Method<&AnimatorController::AddBehaviour>("AddBehaviour");
  w.Method<&AnimatorController::AddTransition>("AddTransition");
  w.Method<&AnimatorController::AddCondition>("AddCondition");
  w.Property<&AnimatorController::animationClips>("animationClips");
}

void Describe(Wrap<AnimatorOverrideController>& w) {
  using Overrides = AnimatorOverrideController;
  w.Constructor<>();
  w.Constructor<const Ref<AnimatorController>&>();
  w.Method<&Overrides::GetOverrides>("GetOverrides");
  w.Method<&Overrides::ApplyOverrides>("ApplyOverrides");
  w.Property<&Overrides::controller, &Overrides::setController>("controller");
  w.Property<&Overrides::overridesCount>("overridesCount");
  w.Indexer(
      [](Overrides& self, const String& name) { return self.ClipFor(self.FindOriginal(name)); },
      [](Overrides& self, const String& name, const Ref<AnimationClip>& clip) {
        self.Replace(self.FindOriginal(name), clip);
      });
  w.Indexer<&Overrides::ClipFor, &Overrides::Replace>();
}

Animator& Behind(Animator& animator) {
  return animator;
}

template <FixedName Name>
Animator& Behind(const AnimatorView<Name>& view) {
  return *view.animator();
}

int HashOf(int hash) {
  return hash;
}

int HashOf(std::string_view name) {
  return AnimatorHash(name);
}

/// What drives a state machine. `Key` names a state or a parameter: by text, or by its hash.
template <class Key, class T>
void DescribeControls(Wrap<T>& w) {
  w.Method("HasState", [](T& self, Key state) { return Behind(self).HasState(HashOf(state)); });
  w.Method("Play", [](T& self, Key state) { Behind(self).Play(HashOf(state)); });
  w.Method("Play", [](T& self, Key state, float at) { Behind(self).Play(HashOf(state), at); });
  w.Method("CrossFade", [](T& self, Key state, float seconds) {
    Behind(self).CrossFade(HashOf(state), seconds);
  });
  w.Method("GetFloat",
           [](T& self, Key key) { return static_cast<float>(Behind(self).GetValue(HashOf(key))); });
  w.Method("GetInteger",
           [](T& self, Key key) { return ToInt(Behind(self).GetValue(HashOf(key))); });
  w.Method("GetBool", [](T& self, Key key) { return Behind(self).GetValue(HashOf(key)) != 0; });
  w.Method("SetFloat",
           [](T& self, Key key, float value) { Behind(self).SetValue(HashOf(key), value); });
  w.Method("SetInteger",
           [](T& self, Key key, int value) { Behind(self).SetValue(HashOf(key), value); });
  w.Method("SetBool",
           [](T& self, Key key, bool value) { Behind(self).SetValue(HashOf(key), value); });
  w.Method("SetTrigger", [](T& self, Key key) { Behind(self).SetValue(HashOf(key), 1); });
  w.Method("ResetTrigger", [](T& self, Key key) { Behind(self).SetValue(HashOf(key), 0); });
}

template <class T>
void DescribeStateMachine(Wrap<T>& w) {
  DescribeControls<std::string_view>(w);
  DescribeControls<int>(w);
  w.Property("isInTransition", [](T& self) { return Behind(self).isInTransition(); });
  w.Property("currentState", [](T& self) { return Behind(self).currentState(); });
  w.Property("nextState", [](T& self) { return Behind(self).nextState(); });
  w.Property("transition", [](T& self) { return Behind(self).transition(); });
  w.Property("currentClips", [](T& self) { return Behind(self).currentClips(); });
  w.Property("parameters", [](T& self) { return Behind(self).parameters(); });
}

/// The animator's own forms, with a layer or in other units, by text or by hash.
template <class Key>
void DescribeLayeredControls(Wrap<Animator>& w) {
  w.Method("Play", [](Animator& self, Key state, int layer) {
    Animator::CheckLayer(layer, true);
    self.Play(HashOf(state));
  });
  w.Method("Play", [](Animator& self, Key state, int layer, float at) {
    Animator::CheckLayer(layer, true);
    self.Play(HashOf(state), at);
  });
  w.Method("PlayInFixedTime", [](Animator& self, Key state, int layer, float seconds) {
    Animator::CheckLayer(layer, true);
    self.PlayAt(HashOf(state), seconds);
  });
  w.Method("CrossFade", [](Animator& self, Key state, float seconds, int layer, float start) {
    Animator::CheckLayer(layer, true);
    self.CrossFade(HashOf(state), seconds, start);
  });
  w.Method("CrossFadeNormalized", [](Animator& self, Key state, float fraction) {
    self.CrossFadeNormalized(HashOf(state), fraction);
  });
  w.Method("CrossFadeNormalized",
           [](Animator& self, Key state, float fraction, int layer, float start) {
             Animator::CheckLayer(layer, true);
             self.CrossFadeNormalized(HashOf(state), fraction, start);
           });
  w.Method("SetFloat", [](Animator& self, Key key, float value, float dampSeconds, float elapsed) {
    self.SetValueDamped(HashOf(key), value, dampSeconds, elapsed);
  });
}

void Describe(Wrap<Animator>& w) {
  w.Constructor<>();
  w.Static<&AnimatorHash>("Hash");
  DescribeStateMachine(w);
  DescribeLayeredControls<std::string_view>(w);
  DescribeLayeredControls<int>(w);
  w.Method("GetCurrentStateInfo", [](Animator& self, int layer) {
    Animator::CheckLayer(layer);
    return self.currentState();
  });
  w.Method("GetNextStateInfo", [](Animator& self, int layer) {
    Animator::CheckLayer(layer);
    return self.nextState();
  });
  w.Method("GetTransitionInfo", [](Animator& self, int layer) {
    Animator::CheckLayer(layer);
    return self.transition();
  });
  w.Method("IsInTransition", [](Animator& self, int layer) {
    Animator::CheckLayer(layer);
    return self.isInTransition();
  });
  w.Method("GetCurrentClipInfo", [](Animator& self, int layer) {
    Animator::CheckLayer(layer);
    return self.currentClips();
  });
  w.Method<&Animator::GetParameter>("GetParameter");
  w.Method("GetLayerName", [](Animator&, int layer) { return Animator::LayerName(layer); });
  w.Method("GetLayerIndex",
           [](Animator&, std::string_view name) { return Animator::LayerIndex(name); });
  w.Method("GetLayerWeight", [](Animator&, int layer) {
    Animator::CheckLayer(layer);
    return 1.0f;
  });
  w.Property("layerCount", [](Animator&) { return Animator::kLayerCount; });
  w.Property<&Animator::parameterCount>("parameterCount");
  w.Property<&Animator::isHuman>("isHuman");
  w.AutoProperty<&Animator::keepStateOnDisable>("keepStateOnDisable");
  w.AutoProperty<&Animator::fireEvents>("fireEvents");
  w.AutoProperty<&Animator::logWarnings>("logWarnings");
  w.AutoProperty<&Animator::applyRootMotion>("applyRootMotion");
  w.Method("GetCurrentClips", [](Animator& self, List<AnimatorClipInfo>& clips) {
    clips.Clear();
    for (const AnimatorClipInfo& clip : self.currentClips()) clips.Add(clip);
  });
  w.Method<&Animator::MatchTarget>("MatchTarget");
  w.Method<&Animator::Restart>("Restart");
  w.Method<&Animator::Update>("Update");
  w.Property<&Animator::controller, &Animator::setController>("controller");
  w.Property("graph", [](const Ref<Animator>& self) { return PlayableGraph::Of(self); });
  w.AutoProperty<&Animator::speed>("speed");
  w.AutoProperty<&Animator::useUnscaledTime>("useUnscaledTime");
  w.AutoProperty<&Animator::avatar>("avatar");
}

template <class View>
void DescribeView(Wrap<View>& w) {
  w.template HiddenFields<&View::animatorId>();
  w.Operator("op_Equality",
             [](View left, View right) { return left.animatorId == right.animatorId; });
  w.Operator("op_Inequality",
             [](View left, View right) { return left.animatorId != right.animatorId; });
  w.Property("isValid", kMember<&View::isValid>);
}

template <class Other, class View>
void DescribeLink(Wrap<View>& w, std::string_view name) {
  w.Property(name, [](const View& self) { return Other{self.animatorId}; });
}

void Describe(Wrap<PlayableGraph>& w) {
  DescribeView(w);
  w.Method("Evaluate", [](PlayableGraph& self, float seconds) { Behind(self).Update(seconds); });
  w.Property(
      "isPlaying", [](PlayableGraph& self) { return Behind(self).enabled(); },
      [](PlayableGraph& self, bool playing) { Behind(self).setEnabled(playing); });
  DescribeLink<Playable>(w, "root");
  DescribeLink<PlayableOutput>(w, "output");
}

void Describe(Wrap<Playable>& w) {
  DescribeView(w);
  DescribeLink<PlayableHandle>(w, "handle");
  DescribeLink<PlayableGraph>(w, "graph");
}

void Describe(Wrap<PlayableOutput>& w) {
  DescribeView(w);
  DescribeLink<PlayableOutputHandle>(w, "handle");
  DescribeLink<Playable>(w, "source");
  w.Property<&PlayableOutput::animator>("target");
}

void Describe(Wrap<ControllerPlayable>& w) {
  DescribeView(w);
  DescribeStateMachine(w);
  DescribeLink<PlayableHandle>(w, "handle");
  w.Operator("op_Explicit",
             [](Playable playable) { return ControllerPlayable{playable.animatorId}; });
  w.Operator("op_Implicit",
             [](ControllerPlayable playable) { return Playable{playable.animatorId}; });
}

}  // namespace

void AddAnimatorRows(Rows& rows) {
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
  rows.Add<PlayableHandle>(DescribeView);
  rows.Add<PlayableOutput>(Describe);
  rows.Add<PlayableOutputHandle>(DescribeView);
  rows.Add<ControllerPlayable>(Describe);

  AddList<AnimatorClipInfo>(rows);
  rows.Add<AnimatorOverrideController::Pair>(DescribePair<Ref<AnimationClip>, Ref<AnimationClip>>);
  AddList<AnimatorOverrideController::Pair>(rows);
}

}  // namespace kr
