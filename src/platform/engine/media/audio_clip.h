#pragma once

#include "base/delegate.h"
#include "platform/engine/scene/engine_object.h"

namespace kr {

/// Whether a clip's samples are ready to play.
enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

constexpr TypeDecl DeclareType(AudioDataLoadState) {
  return DeclareEnum("Engine.AudioDataLoadState", Module::Engine, 3);
}

/// How a clip's samples would be kept once loaded.
enum class AudioClipLoadType { DecompressOnLoad, CompressedInMemory, Streaming };

constexpr TypeDecl DeclareType(AudioClipLoadType) {
  return DeclareEnum("Engine.AudioClipLoadType", Module::Engine, 2);
}

/// A sound as interleaved samples. There is no decoder and no device: it is kept, and timed.
class AudioClip : public Extends<AudioClip, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.AudioClip", Module::Engine);
  static void Reflect(MemberTable& members);

  /// Fills the buffer with the next samples.
  using SampleReader =
      NamedDelegate<"Engine.AudioClip+SampleReader", Module::Engine, void(Array<float>)>;
  /// Hears the sample frame at which playing starts or goes on.
  using PositionCallback =
      NamedDelegate<"Engine.AudioClip+PositionCallback", Module::Engine, void(int)>;

  /// Silent, unless `reader` is given; that is asked for all samples at once.
  static Ref<AudioClip> Create(const String& name, int sampleFrames, int channels, int frequency,
                               const SampleReader& reader = nullptr,
                               const PositionCallback& onPosition = nullptr);
  /// A streamed clip has the streaming load type.
  static Ref<AudioClip> Create(const String& name, int sampleFrames, int channels, int frequency,
                               bool stream, const SampleReader& reader = nullptr,
                               const PositionCallback& onPosition = nullptr);

  int sampleFrames() const { return sampleFrames_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  /// In seconds.
  float length() const;

  /// A clip keeps its samples, so loading always succeeds: at once, or at the next frame when it
  /// loads in the background. Unloading only marks the clip, and playing it loads it again. A
  /// clip that is not preloaded starts out unloaded.
  AudioDataLoadState loadState() const;
  bool LoadAudioData();
  bool UnloadAudioData();
  bool isReadyToPlay() const { return loadState() == AudioDataLoadState::Loaded; }

  AudioClipLoadType loadType = AudioClipLoadType::DecompressOnLoad;
  bool preloadAudioData = true;
  bool loadInBackground = false;
  /// Whether the channels are a sound field rather than speakers.
  bool ambisonic = false;

  /// The whole array is copied, from that sample frame on.
  void GetSamples(const Array<float>& into, int firstFrame) const;
  void SetSamples(const Array<float>& from, int firstFrame);

 protected:
  void DropReferences() override;

 private:
  friend class AudioSource;
  friend struct BackgroundLoads;

  std::span<float> Window(int firstFrame, int count) const;

  int sampleFrames_ = 0;
  int channels_ = 1;
  int frequency_ = 44100;
  Array<float> samples_;
  PositionCallback onPosition_;
  std::optional<AudioDataLoadState> loadState_;
};

}  // namespace kr
