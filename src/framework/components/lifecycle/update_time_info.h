#pragma once

#include "base/type_decl.h"

namespace kr {

/// The engine's times at one moment, which saves the scripts twelve calls a frame.
struct UpdateTimeInfo {
  static constexpr TypeDecl kType = DeclareBlittableStruct("UpdateTimeInfo", Module::Framework);

  static UpdateTimeInfo Now();

  int frameCount = 0;
  float timeScale = 0;
  float smoothDeltaTime = 0;
  float fixedDeltaTime = 0;
  float fixedUnscaledDeltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedUnscaledTime = 0;
  float unscaledTime = 0;
  float fixedTime = 0;
  float deltaTime = 0;
  float timeSinceLevelLoad = 0;
  float time = 0;
};

}  // namespace kr
