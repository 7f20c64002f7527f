/*
 * Turns names into CRC-32 hashes with zlib, and clip ids back into clips.
 */
#include "platform/engine/animation/animator_info.h"

#include <zlib.h>

#include "platform/engine/rendering/instance_ids.h"

namespace kr {

int AnimatorHash(std::string_view name) {
  // Checksums from 2^31 up turn negative: "123456789" gives 3421780262, returned as -873187034.
  return static_cast<int>(crc32_z(0, reinterpret_cast<const Bytef*>(name.data()), name.size()));
}

Ref<AnimationClip> AnimatorClipInfo::clip() const {
  return InstanceIds::Find<AnimationClip>(clipId);
}

}  // namespace kr
