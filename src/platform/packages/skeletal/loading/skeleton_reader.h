#pragma once

#include "platform/packages/skeletal/atlas/atlas.h"
#include "platform/packages/skeletal/data/skeleton_data.h"

namespace kr::skeletal {

/// Reads a skeleton file (see docs/skeletal.md), multiplying its lengths by `scale` and finding its
/// images in `atlases`. Throws an invalid-data exception that says what is wrong where.
Ref<SkeletonData> ReadSkeleton(std::string_view text, std::span<const Ref<Atlas>> atlases = {},
                               float scale = 1);

}  // namespace kr::skeletal
