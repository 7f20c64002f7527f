#pragma once

#include <vector>

#include "base/list.h"
#include "base/out.h"
#include "platform/engine/scene/engine_object.h"

namespace kr {

class AudioMixer;

/// One of a mixer's exposed values.
struct AudioMixerValue {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Audio.AudioMixerValue", Module::Engine);
  static void Reflect(MemberTable& members);

  String name;
  float value = 0;
};

/// A named channel of a mixer, to which sources send their sound.
class AudioMixerGroup : public Extends<AudioMixerGroup, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Audio.AudioMixerGroup", Module::Engine);

  Ref<AudioMixer> mixer() const { return mixer_.Lock(); }

 private:
  friend class AudioMixer;

  WeakRef<AudioMixer> mixer_;
};

/// A named set of a mixer's values.
class AudioMixerSnapshot : public Extends<AudioMixerSnapshot, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Audio.AudioMixerSnapshot", Module::Engine);
  static void Reflect(MemberTable& members);

  Ref<AudioMixer> mixer() const { return mixer_.Lock(); }
  /// Gives the mixer these values.
  void Apply() const;
  /// Moves the mixer's values to these over that many seconds of the mixer's clock.
  void TransitionTo(float seconds) const;

 private:
  friend class AudioMixer;

  WeakRef<AudioMixer> mixer_;
  Array<AudioMixerValue> values_;
};

/// Which clock a mixer's moves to its snapshots follow.
enum class AudioMixerUpdateMode { Normal, UnscaledTime };

constexpr TypeDecl DeclareType(AudioMixerUpdateMode) {
  return DeclareEnum("Engine.Audio.AudioMixerUpdateMode", Module::Engine, 1);
}

/// An authored asset of groups, snapshots and values that scripts may change.
class AudioMixer : public Extends<AudioMixer, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Audio.AudioMixer", Module::Engine);
  static void Reflect(MemberTable& members);

  /// False for a name that the mixer does not expose.
  bool GetFloat(const String& name, Out<float> value) const;
  bool SetFloat(const String& name, float value);
  /// Gives the value back what the mixer was authored with and stops its move; false for a name
  /// that the mixer does not expose.
  bool ClearFloat(const String& name);

  /// The groups whose name holds that text, in order; all of them for an empty text.
  Array<Ref<AudioMixerGroup>> FindMatchingGroups(const String& text);

  /// Null for an unknown name.
  Ref<AudioMixerGroup> FindGroup(const String& name) { return Find(groups_, name); }
  Ref<AudioMixerSnapshot> FindSnapshot(const String& name) { return Find(snapshots_, name); }

  /// Moves each value to the weighted mean of what the snapshots give it, over that many seconds
  /// of the mixer's clock. A value that no snapshot names keeps what it has.
  void TransitionToSnapshots(const Array<Ref<AudioMixerSnapshot>>& snapshots,
                             const Array<float>& weights, float seconds);

  /// A move that is under way goes on in the clock it began with. Mixers keep to real time, so
  /// that a stopped game can still fade its sound, unless they are set to the game's time.
  AudioMixerUpdateMode updateMode = AudioMixerUpdateMode::UnscaledTime;
  /// The group of another mixer that this one sends its sound to; kept for the scripts, as
  /// nothing is mixed.
  Ref<AudioMixerGroup> outputAudioMixerGroup;

 private:
  friend class AudioMixerSnapshot;
  friend struct AudioMixerFades;

  struct Fade {
    String name;
    float from = 0;
    float to = 0;
  };

  AudioMixerValue* FindValue(const String& name) const;
  void StartFades(std::vector<Fade> fades, float seconds);
  /// False once there is nothing left to move.
  bool AdvanceFades();

  template <class Part>
  Ref<Part> Find(const Array<Ref<Part>>& parts, const String& name) {
    for (int i = 0; parts && i < parts.length(); ++i) {
      if (!parts[i] || parts[i]->name() != name) continue;
      parts[i]->mixer_ = this;
      return parts[i];
    }
    return nullptr;
  }

  Array<AudioMixerValue> values_;
  Array<Ref<AudioMixerGroup>> groups_;
  Array<Ref<AudioMixerSnapshot>> snapshots_;
  std::vector<Fade> fades_;
  /// What each changed value was authored with, kept from its first change.
  std::vector<AudioMixerValue> authored_;
  float now() const;

  float fadeStart_ = 0;
  bool fadeUnscaled_ = true;
  float fadeSeconds_ = 0;
};

}  // namespace kr
