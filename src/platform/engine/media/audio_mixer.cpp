/*
 * Holds a mixer's exposed values and moves them over time. Both kinds of snapshot transition build
 * a list of fades and pass it to StartFades, which replaces the moves under way. AdvanceFades then
 * writes each step through SetFloat, called from a frame hook for as long as moves remain.
 * SetFloat records the authored value before the first change, so that ClearFloat can restore it.
 */
#include "platform/engine/media/audio_mixer.h"

#include <algorithm>

#include "base/members.h"
#include "base/service.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/services/time.h"

namespace kr {

/// The mixers whose values are on the move, advanced once a frame.
struct AudioMixerFades {
  AudioMixerFades() {
    Engine::AddFrameHook(FramePhase::Animation, [] {
      // The predicate does the work: it advances each mixer and drops those that are gone or have
      // finished.
      std::erase_if(Service<AudioMixerFades>().mixers, [](const WeakRef<AudioMixer>& weak) {
        const Ref<AudioMixer> mixer = weak.Lock();
        return !mixer || !mixer->AdvanceFades();
      });
    });
  }

  std::vector<WeakRef<AudioMixer>> mixers;
};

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
  members.Field<&AudioMixer::updateMode>("updateMode");
}

float AudioMixer::now() const {
  // Reads the clock chosen when the fade began, so a later change of updateMode can't mix the two
  // clocks.
  return fadeUnscaled_ ? Time::unscaledTime() : Time::time();
}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
  const Ref<AudioMixer> owner = mixer();
  // The link to the mixer is made when FindSnapshot hands the snapshot out.
  if (!owner) throw InvalidOperationException("The snapshot belongs to no mixer.");
  std::vector<AudioMixer::Fade> fades;
  for (const auto& [name, value] : values_) {
    // Names the mixer doesn't expose are left out; the others start from their present value.
    if (const AudioMixerValue* now = owner->FindValue(name))
      fades.push_back({name, now->value, value});
  }
  owner->StartFades(std::move(fades), seconds);
}

void AudioMixer::TransitionToSnapshots(const Array<Ref<AudioMixerSnapshot>>& snapshots,
                                       const Array<float>& weights, float seconds) {
  if (snapshots.length() != weights.length()) {
    throw ArgumentException("Each snapshot needs one weight.");
  }
  std::vector<Fade> fades;
  for (int v = 0; values_ && v < values_.length(); ++v) {
    double sum = 0;
    double weightSum = 0;
    for (int s = 0; s < snapshots.length(); ++s) {
      // Empty entries and weights of zero or less take no part.
      if (!snapshots[s] || weights[s] <= 0) continue;
      for (const auto& [name, value] : snapshots[s]->values_) {
        if (name != values_[v].name) continue;
        sum += static_cast<double>(weights[s]) * value;
        weightSum += weights[s];
      }
    }
    // Divides only by the weights of snapshots that name this value. Weights 1 and 3 with values 0
    // and -20 give -60 / 4 = -15.
    if (weightSum > 0) {
      fades.push_back({values_[v].name, values_[v].value, static_cast<float>(sum / weightSum)});
    }
  }
  StartFades(std::move(fades), seconds);
}

void AudioMixer::StartFades(std::vector<Fade> fades, float seconds) {
  // A mixer with moves under way is already in the frame list and must not be added again.
  const bool listed = !fades_.empty();
  fades_ = std::move(fades);
  fadeUnscaled_ = updateMode == AudioMixerUpdateMode::UnscaledTime;
  // The clock flag has to be set first, because now() reads it.
  fadeStart_ = now();
  fadeSeconds_ = std::max(0.0f, seconds);
  // The first step runs at once, so a transition of zero seconds lands here without waiting for a
  // frame.
  if (AdvanceFades() && !listed) Service<AudioMixerFades>().mixers.emplace_back(this);
}

bool AudioMixer::AdvanceFades() {
  if (fades_.empty()) return false;
  // Capped at 1 so that a late frame can't overshoot. Half a second into a two-second fade from 0
  // to -20, this is 0.25 and the value is -5.
  const float done = fadeSeconds_ > 0 ? std::min(1.0f, (now() - fadeStart_) / fadeSeconds_) : 1.0f;
  for (const Fade& fade : fades_) SetFloat(fade.name, fade.from + (fade.to - fade.from) * done);
  if (done < 1) return true;
  fades_.clear();
  return false;
}

bool AudioMixer::GetFloat(const String& name, Out<float> value) const {
  const AudioMixerValue* exposed = FindValue(name);
  value = exposed ? exposed->value : 0;
  return exposed;
}

bool AudioMixer::SetFloat(const String& name, float value) {
  AudioMixerValue* exposed = FindValue(name);
  if (!exposed) return false;
  const bool kept = std::ranges::any_of(authored_, [&](const auto& v) { return v.name == name; });
  // Must come before the write below. Later changes keep this first record.
  if (!kept) authored_.push_back(*exposed);
  exposed->value = value;
  return true;
}

bool AudioMixer::ClearFloat(const String& name) {
  AudioMixerValue* exposed = FindValue(name);
  if (!exposed) return false;
  // The fade has to go too, or its next step would overwrite the restored value.
  std::erase_if(fades_, [&](const Fade& fade) { return fade.name == name; });
  const auto kept = std::ranges::find_if(authored_, [&](const auto& v) { return v.name == name; });
  if (kept != authored_.end()) {
    exposed->value = kept->value;
    // With the record gone, the next SetFloat stores a new one.
    authored_.erase(kept);
  }
  return true;
}

Array<Ref<AudioMixerGroup>> AudioMixer::FindMatchingGroups(const String& text) {
  std::vector<Ref<AudioMixerGroup>> found;
  for (int i = 0; groups_ && i < groups_.length(); ++i) {
    if (!groups_[i] || groups_[i]->name().text().find(text.text()) == std::string::npos) continue;
    // The link back to the mixer isn't among the reflected members, so it is set as groups are
    // handed out.
    groups_[i]->mixer_ = this;
    found.push_back(groups_[i]);
  }
  return Array<Ref<AudioMixerGroup>>::Of(found);
}

// Returns the first match as a pointer into the array itself, so writing through it changes the
// mixer's value.
AudioMixerValue* AudioMixer::FindValue(const String& name) const {
  for (int i = 0; values_ && i < values_.length(); ++i) {
    if (values_[i].name == name) return &values_[i];
  }
  return nullptr;
}

}  // namespace kr
