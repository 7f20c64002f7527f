/*
 * Builds a state machine's data step by step and lists the clips that it plays. States,
 * transitions and parameters are appended to three lists, which the member tables expose under
 * plain names. Order matters: a behaviour needs its state added first, and a condition goes to
 * whichever transition was added last. Reading the clips goes through the virtual `machine` and
 * `ClipFor`, so a derived controller can supply another's states and swap their clips.
 */
#include "platform/engine/animation/animator_controller.h"

#include "base/members.h"

namespace kr {
namespace {

// Copies the items into a new array one longer and leaves the given one as it was, so the caller
// has to store the result. A null array counts as empty, as for a state without behaviours.
template <class T>
Array<T> Appended(const Array<T>& array, const T& item) {
  std::vector<T> items = array ? array.ToVector() : std::vector<T>();
  items.push_back(item);
  return Array<T>::Of(items);
}

}  // namespace

void AnimatorParameter::Reflect(MemberTable& members) {
  members.Field<&AnimatorParameter::name>("name");
  members.Field<&AnimatorParameter::type>("type");
  members.Field<&AnimatorParameter::defaultValue>("defaultValue");
}

void AnimatorController::State::Reflect(MemberTable& members) {
  members.Field<&State::name>("name");
  members.Field<&State::clip>("clip");
  members.Field<&State::tag>("tag");
  members.Field<&State::speed>("speed");
  members.Field<&State::behaviours>("behaviours");
}

void AnimatorController::Condition::Reflect(MemberTable& members) {
  members.Field<&Condition::parameter>("parameter");
  members.Field<&Condition::comparison>("comparison");
  members.Field<&Condition::threshold>("threshold");
}

void AnimatorController::Transition::Reflect(MemberTable& members) {
  members.Field<&Transition::from>("from");
  members.Field<&Transition::to>("to");
  members.Field<&Transition::seconds>("seconds");
  members.Field<&Transition::exitTime>("exitTime");
  members.Field<&Transition::conditions>("conditions");
}

void AnimatorController::Reflect(MemberTable& members) {
  members.Field<&AnimatorController::parameters_>("parameters");
  members.Field<&AnimatorController::states_>("states");
  members.Field<&AnimatorController::transitions_>("transitions");
}

void AnimatorController::AddParameter(const String& name, AnimatorParameterType type) {
  const auto parameter = New<AnimatorParameter>();
  parameter->name = name.value();
  parameter->type = type;
  parameters_->Add(parameter);
}

// The state gets a speed of 1, no tag and no behaviours. The first one added is where animators
// start, so the order of calls matters.
void AnimatorController::AddState(const String& name, const Ref<AnimationClip>& clip) {
  states_->Add({name.value(), clip});
}

void AnimatorController::AddBehaviour(const String& state,
                                      const Ref<StateMachineBehaviour>& behaviour) {
  // The first state of that name is taken, and it must already be in the list. The reference lets
  // the next line change the stored state, not a copy.
  State& found = states_[states_->FindIndex([&](const State& each) { return each.name == state; })];
  found.behaviours = Appended(found.behaviours, behaviour);
}

void AnimatorController::AddTransition(const String& from, const String& to, float seconds,
                                       float exitTime) {
  transitions_->Add({from, to.value(), seconds, exitTime});
}

void AnimatorController::AddCondition(const String& parameter, AnimatorComparison comparison,
                                      float threshold) {
  // Needs an earlier `AddTransition`. With three transitions in the list, the condition goes to
  // index 2.
  Transition& last = transitions_[transitions_->count() - 1];
  last.conditions = Appended(last.conditions, {parameter, comparison, threshold});
}

Array<Ref<AnimationClip>> AnimatorController::animationClips() const {
  List<Ref<AnimationClip>> clips;
  if (machine()) {
    for (const State& state : machine()->states_) {
      // Duplicates are tested after the swap, so two states whose clips have the same replacement
      // give one entry. States without a clip give none.
      const Ref<AnimationClip> clip = ClipFor(state.clip);
      if (clip && !clips.Contains(clip)) clips.Add(clip);
    }
  }
  return clips.ToArray();
}

}  // namespace kr
