#pragma once

#include "base/service.h"
#include "platform/engine/services/log.h"
#include "platform/packages/tweening/easing/ease.h"
#include "platform/packages/tweening/modes.h"

namespace kr::tweening {

class TweenComponent;

/// Hears each line before the library logs it, and suppresses it by returning false.
using WillLog = Func<LogType, Ref<Object>, bool>;

/// The library's switches, and the defaults that new tweens start from.
struct GlobalSettings {
  static GlobalSettings& Get() { return Service<GlobalSettings>(); }

  LogBehaviour logBehaviour = LogBehaviour::Warnings;
  WillLog willLog;
  /// A failing tween is always killed; in safe mode that is a warning, otherwise an exception line.
  bool safeMode = true;
  NestedFailure nestedFailure = NestedFailure::KeepSequence;
  /// Log lines name the tween's ids and target.
  bool debugMode = false;
  /// In debug mode, a tween remembers its target's name for after that is destroyed.
  bool debugStoreTargetId = true;
  /// In the editor, quitting logs the most tweens that ran at once.
  bool showEditorReport = false;
  /// Kept for tools; nothing here draws gizmos.
  bool drawGizmos = true;

  float timeScale = 1;
  /// Evens out the frames' lengths, counting none as longer than `maxSmoothUnscaledTime`.
  bool useSmoothDeltaTime = false;
  float maxSmoothUnscaledTime = 0.15f;

  UpdateType defaultUpdateType = UpdateType::Normal;
  bool defaultIgnoresTimeScale = false;
  AutoPlay defaultAutoPlay = AutoPlay::All;
  bool defaultAutoKill = true;
  LoopType defaultLoopType = LoopType::Restart;
  bool defaultRecyclable = false;
  Ease defaultEase = Ease::QuadOut;
  float defaultEaseOvershoot = kDefaultOvershoot;
  float defaultEasePeriod = 0;

  /// Made with the first tween.
  Ref<TweenComponent> instance;
};

}  // namespace kr::tweening
