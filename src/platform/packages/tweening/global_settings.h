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
struct Switches {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Tweening.Core.Switches", Module::Tweening);
  static void Reflect(MemberTable& members);

  LogBehaviour logBehaviour = LogBehaviour::Warnings;
  /// A failing tween is always killed; in safe mode that is a warning, otherwise an exception line.
  bool safeMode = true;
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
};

/// The settings in force.
struct GlobalSettings : Switches {
  static GlobalSettings& Get() { return Service<GlobalSettings>(); }

  /// Starts from the game's `SettingsAsset`, if it ships one.
  GlobalSettings();

  NestedFailure nestedFailure = NestedFailure::KeepSequence;
  RewindCallbackMode rewindCallbackMode = RewindCallbackMode::WhenMoved;
  WillLog willLog;
  /// Made with the first tween.
  Ref<TweenComponent> instance;
};

}  // namespace kr::tweening
