/*
 * Clears a flag on the animator when the state is entered, and sets it once enough time has
 * passed.
 */
#include "framework/components/animator_states/wait_for_second_state.h"

#include "base/members.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/services/time.h"

namespace kr {

void WaitForSecondState::Reflect(MemberTable& members) {
  members.Field<&WaitForSecondState::waitTime>("waitTime");
}

void WaitForSecondState::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/) {
  animator.SetBool("IsOver", false);
  startTime_ = Time::time();
}

// A faster state waits less: a `waitTime` of 3 at a speed of 2 is over after 1.5 seconds.
void WaitForSecondState::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
  if (Time::time() - startTime_ >= waitTime / state.speed) animator.SetBool("IsOver", true);
}

}  // namespace kr
