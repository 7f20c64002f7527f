#pragma once

#include "platform/engine/scene/data_asset.h"
#include "platform/packages/skeletal/data/skeleton_data.h"

namespace kr::skeletal {

/// An asset that changes skeleton data just after it has been read.
class SkeletonDataModifier : public Extends<SkeletonDataModifier, DataAsset> {
 public:
  static constexpr TypeDecl kType =
      DeclareAbstractClass("Skeletal.Scene.SkeletonDataModifier", Module::Game);

  virtual void Apply(const Ref<SkeletonData>& data) = 0;
};

}  // namespace kr::skeletal
