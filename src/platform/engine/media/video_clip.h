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
  }

  /// In seconds.
  double length() const { return frameRate > 0 ? static_cast<double>(frameCount) / frameRate : 0; }
  uint16_t audioTrackCount() const { return audioChannelCounts ? audioChannelCounts.length() : 0; }
  uint16_t GetAudioChannelCount(uint16_t track) const { return audioChannelCounts[track]; }

  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t pixelAspectNumerator = 1;
  uint32_t pixelAspectDenominator = 1;
  uint64_t frameCount = 0;
  double frameRate = 30;
  Array<uint16_t> audioChannelCounts;  ///< One for each track.
};

}  // namespace kr
