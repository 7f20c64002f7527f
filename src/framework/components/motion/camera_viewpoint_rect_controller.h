#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Confines the main camera to a 16:9 band across the middle of the screen.
class CameraViewpointRectController
    : public Extends<CameraViewpointRectController, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("CameraViewpointRectController", Module::Framework);

  void Awake() override;
};

}  // namespace kr
