/*
 * Demonstrates the overlay and switches it off on destruction. `Test` hooks the child path
 * animation: its start lifts the renderers and fades in, its completion holds the intensity for a
 * while and then fades out. The overlay's own state belongs to `OverlayBackground`; the component
 * adds its settings and one shared instance slot.
 */
#include "rendering/overlay/overlay_background_component.h"

#include "base/members.h"
#include "base/service.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/services/log.h"
#include "platform/packages/tweening/paths/path_animation.h"
#include "rendering/overlay/overlay_background.h"

namespace kr {

namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kHoldSeconds = 1;
constexpr float kFadeOutSeconds = 1;

struct ActiveOverlayComponent {
  Ref<OverlayBackgroundComponent> instance;
};

}  // namespace

void OverlayBackgroundComponent::Reflect(MemberTable& members) {
  members.Field<&OverlayBackgroundComponent::renderers>("renderers");
  members.Field<&OverlayBackgroundComponent::target>("target");
}

Ref<OverlayBackgroundComponent>& OverlayBackgroundComponent::instance() {
  return Service<ActiveOverlayComponent>().instance;
}

void OverlayBackgroundComponent::Test() {
  const auto path = GetComponentInChildren<tweening::PathAnimation>();
  path->Complete();
  // Comes after `Complete`, so that a fade set off by completing the path is cut short too.
  OverlayBackground::AbandonFade();
  OverlayBackground::Deregister(true);

  path->onPlay = Action<>::Bind<&OverlayBackgroundComponent::FadeIn>(this);
  path->onComplete = Action<>::Bind<&OverlayBackgroundComponent::HoldThenFadeOut>(this);
  path->Restart();
}

void OverlayBackgroundComponent::OnEnable() {
  if (instance()) return Log::Error("duplicated instance");
  instance() = this;
}

void OverlayBackgroundComponent::OnDisable() {
  // A rejected duplicate must not empty the slot of the instance that holds it.
  if (instance() == this) instance() = nullptr;
}

void OverlayBackgroundComponent::OnDestroy() {
  OverlayBackground::Tween(0, true, false);
  OverlayBackground::Deregister(true);
}

void OverlayBackgroundComponent::FadeIn() {
  OverlayBackground::Register(renderers);
  OverlayBackground::Tween(target, kFadeInSeconds, true, clearDepth, nullptr);
}

void OverlayBackgroundComponent::HoldThenFadeOut() {
  const auto fadeOut = [clear = clearDepth](bool, bool finished) {
    // The hold's callback also gets finished false when the hold cuts a running fade short;
    // without this test the fade-out would begin at once.
    if (finished) OverlayBackground::Tween(0, kFadeOutSeconds, false, clear, nullptr);
  };
  // Start and target are equal, so this fade serves as a one-second timer.
  OverlayBackground::Tween(OverlayBackground::intensity(), kHoldSeconds, true, clearDepth, fadeOut);
  if (const auto particles = GetComponentInChildren<ParticleSystem>()) particles->Play();
}

}  // namespace kr
