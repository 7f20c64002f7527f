#include "platform/engine/media/audio_mixer.h"

#include "base/members.h"

namespace kr {

void AudioMixerValue::Reflect(MemberTable& members) {
  members.Field<&AudioMixerValue::name>("name");
  members.Field<&AudioMixerValue::value>("value");
}

void AudioMixerSnapshot::Reflect(MemberTable& members) {
  members.Field<&AudioMixerSnapshot::values_>("values");
}

void AudioMixerSnapshot::Apply() const {
  for (const auto& [name, value] : values_) mixer()->SetFloat(name, value);
}

void AudioMixer::Reflect(MemberTable& members) {
  members.Field<&AudioMixer::values_>("values");
  members.Field<&AudioMixer::groups_>("groups");
  members.Field<&AudioMixer::snapshots_>("snapshots");
}

bool AudioMixer::GetFloat(const String& name, Out<float> value) const {
  const AudioMixerValue* exposed = FindValue(name);
  value = exposed ? exposed->value : 0;
  return exposed;
}

bool AudioMixer::SetFloat(const String& name, float value) {
  AudioMixerValue* exposed = FindValue(name);
  if (exposed) exposed->value = value;
  return exposed;
}

AudioMixerValue* AudioMixer::FindValue(const String& name) const {
  for (int i = 0; values_ && i < values_.length(); ++i) {
    if (values_[i].name == name) return &values_[i];
  }
  return nullptr;
}

}  // namespace kr
