#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr::tweening {

/// The library's presence in the scene, through which it hears of pauses and of the quit.
/// Tweens keep moving without it.
class TweenComponent : public Extends<TweenComponent, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tweening.Core.TweenComponent", Module::Tweening);

  /// On a new object that survives scene loads.
  static Ref<TweenComponent> Create();

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  /// Counts the frames in the editor, so that an inspector sees a change and redraws.
  int inspectorUpdates = 0;
};

}  // namespace kr::tweening
