#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Has the timing library measure the device's work on each frame while it is enabled.
class RenderTiming : public Extends<RenderTiming, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.RenderTiming", Module::Rendering);

  /// The last one to wake.
  static Ref<RenderTiming> instance();
  static bool isSupported();
  /// Of the latest finished frame, in seconds.
  static float deltaTime();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  Routine EndTimingEachFrame();

  bool isInitialized_ = false;
};

}  // namespace kr
