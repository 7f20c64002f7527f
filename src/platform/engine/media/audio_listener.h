#pragma once

#include "base/array.h"
#include "base/service.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

/// The shape that weighs the samples before their spectrum is taken.
enum class SpectrumWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

constexpr TypeDecl DeclareType(SpectrumWindow) {
  return DeclareEnum("Engine.SpectrumWindow", Module::Engine, 6);
}

/// When the velocity that the pitch shift of motion comes from is measured.
enum class AudioVelocityUpdateMode { Auto, Fixed, Dynamic };

constexpr TypeDecl DeclareType(AudioVelocityUpdateMode) {
  return DeclareEnum("Engine.AudioVelocityUpdateMode", Module::Engine, 2);
}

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

  /// Nothing is mixed here, so what the listener hears is silence: the whole array is zeroed.
  static void GetOutputData(const Array<float>& samples, int channel);
  /// As above; the array's length must be a power of two from 64 to 8192.
  static void GetSpectrumData(const Array<float>& samples, int channel, SpectrumWindow window);

  /// Kept for the scripts: nothing moves the pitch with the listener's motion.
  AudioVelocityUpdateMode velocityUpdateMode = AudioVelocityUpdateMode::Auto;

 private:
  struct Settings {
    float volume = 1;
    bool paused = false;
  };
};

}  // namespace kr
