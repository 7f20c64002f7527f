#pragma once

#include <unordered_map>

#include "base/array.h"
#include "platform/engine/scene/data_asset.h"

namespace kr {

/// Says where the frames of each clip lie in a texture of baked bone transforms.
class GPUSkinnedMeshInfo : public Extends<GPUSkinnedMeshInfo, DataAsset> {
 public:
  static constexpr TypeDecl kType = DeclareClass("GPUSkinnedMeshInfo", Module::Framework);
  static void Reflect(MemberTable& members);

  class ClipData : public Extends<ClipData> {
   public:
    static constexpr TypeDecl kType =
        DeclareClass("GPUSkinnedMeshInfo+ClipData", Module::Framework);
    static void Reflect(MemberTable& members);

    /// That of the animator's state.
    String name;
    int totalFrame = 0;
    /// Of its first frame, in texels.
    int offset = 0;
  };

  /// Null if no clip has that name; of a repeated name the first. The clips are indexed once.
  Ref<ClipData> FindClip(int nameHash);

  int perBonePixelNum = 0;
  int boneCount = 0;
  /// From one frame to the next, in texels.
  int bonePixelOffset = 0;
  Array<Ref<ClipData>> clipDataArray;

 private:
  std::unordered_map<int, Ref<ClipData>> clipMap_;
};

}  // namespace kr
