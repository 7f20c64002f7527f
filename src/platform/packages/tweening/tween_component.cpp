/*
 * Passes engine events on to the tweening library: coming back from a pause makes the runner skip
 * unscaled time, and quitting in the editor can log the highest number of tweens.
 */
#include "platform/packages/tweening/tween_component.h"

#include "base/box.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/application.h"
#include "platform/packages/tweening/global_settings.h"
#include "platform/packages/tweening/tween_log.h"
#include "platform/packages/tweening/tween_runner.h"

namespace kr::tweening {

Ref<TweenComponent> TweenComponent::Create() {
  const Ref<GameObject> object = GameObject::Create("Tweens");
  KeepAcrossScenes(object);
  return object->AddComponent<TweenComponent>();
}

void TweenComponent::Update() {
  if (Application::isEditor()) ++inspectorUpdates;
}

void TweenComponent::OnApplicationPause(bool paused) {
  // Otherwise the first frame back could move tweens that ignore the time scale by the whole
  // pause.
  if (!paused) TweenRunner::Get().SkipUnscaledTime();
}

void TweenComponent::OnApplicationQuit() {
  if (!Application::isEditor() || !GlobalSettings::Get().showEditorReport) return;
  TweenLog::Report(BoxValue(
      fmt::format("At most {} tweens were alive at once.", TweenRunner::Get().mostAtOnce())));
}

}  // namespace kr::tweening
