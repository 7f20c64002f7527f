/*
 * Keeps a sound's samples in memory and tracks whether they count as loaded. Create sizes the
 * buffer and has the reader fill it; GetSamples and SetSamples copy through the bounds-checked
 * Window. Loading and unloading change only a state flag. A background load waits in a shared list
 * until the Animation frame hook marks it loaded.
 */
#include "platform/engine/media/audio_clip.h"

#include <algorithm>

#include "base/members.h"
#include "base/service.h"
#include "platform/engine/scene/engine.h"

namespace kr {

/// The clips that finish loading at the next frame.
struct BackgroundLoads {
  BackgroundLoads() {
    Engine::AddFrameHook(FramePhase::Animation, [] {
      // The list is swapped out before the walk, so a clip queued meanwhile waits for the next
      // frame.
      for (const WeakRef<AudioClip>& weak : std::exchange(Service<BackgroundLoads>().clips, {})) {
        const Ref<AudioClip> clip = weak.Lock();
        // A clip unloaded after it was queued stays unloaded, and one queued twice by load,
        // unload, load is changed only once.
        if (clip && clip->loadState_ == AudioDataLoadState::Loading)
          clip->loadState_ = AudioDataLoadState::Loaded;
      }
    });
  }

  std::vector<WeakRef<AudioClip>> clips;
};

void AudioClip::Reflect(MemberTable& members) {
  members.Field<&AudioClip::sampleFrames_>("sampleFrames");
  members.Field<&AudioClip::channels_>("channels");
  members.Field<&AudioClip::frequency_>("frequency");
  members.Field<&AudioClip::samples_>("samples");
  members.Field<&AudioClip::loadType>("loadType");
  members.Field<&AudioClip::preloadAudioData>("preloadAudioData");
  members.Field<&AudioClip::loadInBackground>("loadInBackground");
  members.Field<&AudioClip::ambisonic>("ambisonic");
}

Ref<AudioClip> AudioClip::Create(const String& name, int sampleFrames, int channels, int frequency,
                                 const SampleReader& reader, const PositionCallback& onPosition) {
  if (sampleFrames < 0 || channels < 1 || frequency < 1) {
    throw ArgumentOutOfRangeException("An audio clip needs a length, a channel and a frequency.");
  }
  const Ref<AudioClip> clip = New<AudioClip>();
  clip->setName(name);
  clip->sampleFrames_ = sampleFrames;
  clip->channels_ = channels;
  clip->frequency_ = frequency;
  // Widened before multiplying: 1,500,000,000 frames of 2 channels make 3,000,000,000 samples, too
  // many for an int.
  clip->samples_ = Array<float>::OfLength(int64_t{sampleFrames} * channels);
  clip->onPosition_ = onPosition;
  reader.Raise(Array(clip->samples_));
  return clip;
}

Ref<AudioClip> AudioClip::Create(const String& name, int sampleFrames, int channels, int frequency,
                                 bool stream, const SampleReader& reader,
                                 const PositionCallback& onPosition) {
  // Streaming changes only the load type; the reader has already been asked for the whole buffer.
  const Ref<AudioClip> clip = Create(name, sampleFrames, channels, frequency, reader, onPosition);
  if (stream) clip->loadType = AudioClipLoadType::Streaming;
  return clip;
}

float AudioClip::length() const {
  return frequency_ > 0 ? static_cast<float>(sampleFrames_) / static_cast<float>(frequency_) : 0;
}

AudioDataLoadState AudioClip::loadState() const {
  // Empty until the first load or unload. From then on, preloadAudioData no longer affects the
  // answer.
  if (loadState_) return *loadState_;
  return preloadAudioData ? AudioDataLoadState::Loaded : AudioDataLoadState::Unloaded;
}

bool AudioClip::LoadAudioData() {
  // A clip that is still loading also returns here, so repeated calls don't queue it again.
  if (loadState() != AudioDataLoadState::Unloaded) return true;
  if (!loadInBackground) {
    loadState_ = AudioDataLoadState::Loaded;
    return true;
  }
  loadState_ = AudioDataLoadState::Loading;
  Service<BackgroundLoads>().clips.emplace_back(this);
  return true;
}

bool AudioClip::UnloadAudioData() {
  loadState_ = AudioDataLoadState::Unloaded;
  return true;
}

void AudioClip::GetSamples(const Array<float>& into, int firstFrame) const {
  const std::span<float> window = Window(firstFrame, into.length());
  std::copy(window.begin(), window.end(), into.span().begin());
}

void AudioClip::SetSamples(const Array<float>& from, int firstFrame) {
  std::copy_n(from.span().begin(), from.length(), Window(firstFrame, from.length()).begin());
}

void AudioClip::DropReferences() {
  onPosition_ = nullptr;
  Super::DropReferences();
}

std::span<float> AudioClip::Window(int firstFrame, int count) const {
  // The start is given in frames but the count in samples: in stereo, frame 100 starts at sample
  // 200, and an array of 512 covers 256 frames.
  const int64_t start = int64_t{firstFrame} * channels_;
  CheckRange(start, count, samples_.length());
  return samples_.span().subspan(start, count);
}

}  // namespace kr
