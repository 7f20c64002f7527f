#pragma once

#include "base/service.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

/// The base of the components that make or hear sound.
class AudioBehaviour : public Extends<AudioBehaviour, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.AudioBehaviour", Module::Engine);
};

/// The ear in the scene, and the settings for all sound.
class AudioListener : public Extends<AudioListener, AudioBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.AudioListener", Module::Engine);

  static float& volume() { return Service<Settings>().volume; }
  /// While set, no source moves on.
  static bool& paused() { return Service<Settings>().paused; }

 private:
  struct Settings {
    float volume = 1;
    bool paused = false;
  };
};

}  // namespace kr
