#pragma once

#include "base/members.h"
#include "platform/engine/scene/engine_object.h"

namespace kr {

/// The authored facts about a film. Its pictures are not decoded.
class VideoClip : public Extends<VideoClip, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Video.VideoClip", Module::Engine);

  static void Reflect(MemberTable& members) {
    members.Field<&VideoClip::width>("width");
    members.Field<&VideoClip::height>("height");
    members.Field<&VideoClip::pixelAspectNumerator>("pixelAspectNumerator");
    members.Field<&VideoClip::pixelAspectDenominator>("pixelAspectDenominator");
    members.Field<&VideoClip::frameCount>("frameCount");
    members.Field<&VideoClip::frameRate>("frameRate");
    members.Field<&VideoClip::audioChannelCounts>("audioChannelCounts");
    members.Field<&VideoClip::audioSampleRates>("audioSampleRates");
    members.Field<&VideoClip::audioLanguages>("audioLanguages");
    members.Field<&VideoClip::originalPath>("originalPath");
  }

  /// In seconds.
  double length() const { return frameRate > 0 ? static_cast<double>(frameCount) / frameRate : 0; }
  uint16_t audioTrackCount() const { return audioChannelCounts ? audioChannelCounts.length() : 0; }
  uint16_t GetAudioChannelCount(uint16_t track) const { return audioChannelCounts[track]; }
  /// 0 or empty where the clip says nothing of the track.
  uint32_t GetAudioSampleRate(uint16_t track) const { return Of(audioSampleRates, track, 0u); }
  String GetAudioLanguage(uint16_t track) const { return Of(audioLanguages, track, String("")); }

  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t pixelAspectNumerator = 1;
  uint32_t pixelAspectDenominator = 1;
  uint64_t frameCount = 0;
  double frameRate = 30;
  Array<uint16_t> audioChannelCounts;  ///< One for each track.
  Array<uint32_t> audioSampleRates;
  Array<String> audioLanguages;
  /// Where the film was made from.
  String originalPath = "";

 private:
  /// Throws for a track that the clip does not have.
  template <class T>
  T Of(const Array<T>& values, uint16_t track, T missing) const {
    CheckIndex(track, audioTrackCount());
    return values && track < values.length() ? values[track] : missing;
  }
};

}  // namespace kr
