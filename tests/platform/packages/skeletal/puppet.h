#pragma once

#include "platform/packages/skeletal/assets/file_atlas_asset.h"
#include "platform/packages/skeletal/assets/skeleton_data_asset.h"

namespace kr::skeletal {

/// A skeleton to draw: a white arm, 3 long and 1 wide, that "raise" turns from right to up in one
/// second, and on its root a 2 by 2 flag whose quarters read red, green, blue, white.
///
/// The slot "window" comes first and can show "notch", which clips the flag to all but its top
/// right quarter.
Ref<SkeletonDataAsset> NewPuppetAsset();

}  // namespace kr::skeletal
