#pragma once

#include "framework/components/baked/baked_frame_info.h"
#include "platform/engine/scene/data_asset.h"

namespace kr {

/// An animation stored as the position of every vertex in every frame.
class BakedAnimationClip : public Extends<BakedAnimationClip, DataAsset> {
 public:
  static constexpr TypeDecl kType = DeclareClass("BakedAnimationClip", Module::Framework);
  static void Reflect(MemberTable& members);

  /// In seconds, at a speed of 1.
  float length() const { return frames ? 1 / fps * static_cast<float>(frames.length()) : 0; }

  String clipName;
  Array<Ref<BakedFrameInfo>> frames;
  float fps = 0;
  float speed = 1;
  bool loop = true;
};

}  // namespace kr
