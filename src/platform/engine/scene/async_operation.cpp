/*
 * Keeps listeners until the operation completes, then runs and drops them; one that is added later
 * runs at once and is not stored.
 */
#include "platform/engine/scene/async_operation.h"

#include "platform/engine/services/log.h"

namespace kr {

void AsyncOperation::AddCompleted(const Listener& listener) {
  if (isDone()) {
    RaiseGuarded(listener, Ref<AsyncOperation>(this));
  } else {
    completed_ += listener;
  }
}

void AsyncOperation::RemoveCompleted(const Listener& listener) {
  completed_ -= listener;
}

void AsyncOperation::Complete() {
  // Set before the listeners run, so that one added by a running listener is called at once rather
  // than stored after the list was taken.
  MarkDone();
  RaiseGuarded(std::exchange(completed_, nullptr), Ref<AsyncOperation>(this));
}

}  // namespace kr
