/*
 * Gives a new tween the library's defaults and tells whether a key names its ids or its target.
 */
#include "platform/packages/tweening/tween_setup.h"

#include "base/box.h"
#include "platform/packages/tweening/easing/ease_curve.h"
#include "platform/packages/tweening/global_settings.h"

namespace kr::tweening {

// These fields have no initializer in the header, so leaving one out here would leave it
// undefined.
TweenSetup::TweenSetup() {
  const GlobalSettings& settings = GlobalSettings::Get();
  ease = settings.defaultEase;
  easeOvershoot = settings.defaultEaseOvershoot;
  easePeriod = settings.defaultEasePeriod;
  loopType = settings.defaultLoopType;
  updateType = settings.defaultUpdateType;
  ignoresTimeScale = settings.defaultIgnoresTimeScale;
  autoKill = settings.defaultAutoKill;
  recyclable = settings.defaultRecyclable;
}

void TweenSetup::SetEaseCurve(const Ref<AnimationCurve>& curve) {
  SetEaseFunction(EaseCurve::FunctionOf(curve));
}

// Both fields change together, as the function belongs to `Ease::Custom`.
void TweenSetup::SetEaseFunction(const EaseFunction& function) {
  ease = Ease::Custom;
  customEase = function;
}

void TweenSetup::SetUpdate(UpdateType type, bool ignoreTimeScale) {
  updateType = type;
  ignoresTimeScale = ignoreTimeScale;
}

bool TweenSetup::HasId(const Ref<Object>& key) const {
  if (!key.get()) return false;
  if (const String* text = TryUnbox<String>(key); text && *text == stringId) return true;
  // `kNoId` marks the lack of a number, so a boxed -1 does not match here, while a boxed 7 matches
  // an `intId` of 7.
  if (const int* number = TryUnbox<int>(key); number && *number == intId && intId != kNoId)
    return true;
  return ValuesEqual(id, key);
}

bool TweenSetup::HasTarget(const Ref<Object>& key) const {
  return key.get() && ValuesEqual(target, key);
}

}  // namespace kr::tweening
