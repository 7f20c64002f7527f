#pragma once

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

 private:
  friend class AudioMixer;

  WeakRef<AudioMixer> mixer_;
  Array<AudioMixerValue> values_;
};

/// An authored asset of groups, snapshots and values that scripts may change.
class AudioMixer : public Extends<AudioMixer, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Audio.AudioMixer", Module::Engine);
  static void Reflect(MemberTable& members);

  /// False for a name that the mixer does not expose.
  bool GetFloat(const String& name, Out<float> value) const;
  bool SetFloat(const String& name, float value);

  /// Null for an unknown name.
  Ref<AudioMixerGroup> FindGroup(const String& name) { return Find(groups_, name); }
  Ref<AudioMixerSnapshot> FindSnapshot(const String& name) { return Find(snapshots_, name); }

 private:
  AudioMixerValue* FindValue(const String& name) const;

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
};

}  // namespace kr
