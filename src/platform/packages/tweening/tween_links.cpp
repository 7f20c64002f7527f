/*
 * Compares linked scene objects with their last known state and turns the differences into tween
 * commands. The runner calls `Check` each frame ahead of the normal pass.
 */
#include "platform/packages/tweening/tween_links.h"

#include <algorithm>

#include "platform/engine/scene/game_object.h"

namespace kr::tweening {

void TweenLinks::Add(const Ref<Tween>& tween, const Ref<GameObject>& object,
                     LinkBehaviour behaviour) {
  if (!object.get()) ThrowArgumentNull("object");
  // A tween keeps one link at most. `wasActive` starts out true, so an object that is inactive
  // when linked counts as deactivated at the next check.
  const auto earlier = std::find_if(links_.begin(), links_.end(),
                                    [&](const Link& link) { return link.tween == tween; });
  (earlier == links_.end() ? links_.emplace_back() : *earlier) = {tween, object, behaviour};
}

void TweenLinks::Check() {
  // Dead and nested tweens would refuse the commands below.
  std::erase_if(links_,
                [](const Link& link) { return !link.tween->isActive() || link.tween->isNested(); });

  // By index and with copies, since the tweens' callbacks may add links.
  for (size_t i = 0; i < links_.size(); ++i) {
    // A lost object kills the tween whatever the behaviour, even `None`.
    if (!links_[i].object) {
      Ref<Tween>(links_[i].tween)->Kill();
    } else if (links_[i].object->activeInHierarchy() != links_[i].wasActive) {
      links_[i].wasActive = !links_[i].wasActive;
      const Link link = links_[i];
      OnActivityChanged(*link.tween, link.behaviour, link.wasActive);
    }
  }
}

// `PauseWhileInactive` is the one behaviour here that acts on both switches.
void TweenLinks::OnActivityChanged(Tween& tween, LinkBehaviour behaviour, bool active) {
  if (active) {
    if (behaviour == LinkBehaviour::PauseWhileInactive) tween.Play();
    if (behaviour == LinkBehaviour::RestartWhenActivated) tween.Restart();
    return;
  }
  if (behaviour == LinkBehaviour::PauseWhileInactive) tween.Pause();
  if (behaviour == LinkBehaviour::KillWhenDeactivated) tween.Kill();
  if (behaviour == LinkBehaviour::CompleteWhenDeactivated) tween.Complete();
  if (behaviour == LinkBehaviour::RewindWhenDeactivated) tween.Rewind();
}

}  // namespace kr::tweening
