#pragma once

#include "base/delegate.h"
#include "platform/engine/scene/engine_object.h"

namespace kr {

/// Whether a clip's samples are ready to play.
enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

constexpr TypeDecl DeclareType(AudioDataLoadState) {
  return DeclareEnum("Engine.AudioDataLoadState", Module::Engine, 3);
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

  int sampleFrames() const { return sampleFrames_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  /// In seconds.
  float length() const;

  /// A clip that was made here keeps its samples, so loading is at once and always succeeds;
  /// unloading only marks the clip, and playing it loads it again.
  AudioDataLoadState loadState() const { return loadState_; }
  bool LoadAudioData();
  bool UnloadAudioData();

  /// The whole array is copied, from that sample frame on.
  void GetSamples(const Array<float>& into, int firstFrame) const;
  void SetSamples(const Array<float>& from, int firstFrame);

 protected:
  void DropReferences() override;

 private:
  friend class AudioSource;

  std::span<float> Window(int firstFrame, int count) const;

  int sampleFrames_ = 0;
  int channels_ = 1;
  int frequency_ = 44100;
  Array<float> samples_;
  PositionCallback onPosition_;
  AudioDataLoadState loadState_ = AudioDataLoadState::Loaded;
};

}  // namespace kr
