/*
 * Looks up the animator's current state and, during a transition, the next one among the baked
 * clips of `info`, and turns each into a texel position. LateUpdate gathers these in
 * `animationParams_`, which lasts between frames, and writes it to the renderer's property block.
 * FrameTexel does the arithmetic and gives nothing for a state without a clip, which ends the
 * update before the block is touched.
 */
#include "framework/components/meshes/gpu_skinned_mesh_renderer.h"

#include <algorithm>
#include <cmath>

#include "base/arithmetic.h"
#include "base/members.h"
#include "framework/components/materials/property_blocks.h"
#include "framework/components/meshes/gpu_skinned_mesh_info.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/rendering/components/mesh_renderer.h"
#include "platform/engine/rendering/materials/material_property_block.h"
#include "platform/engine/rendering/materials/property_id.h"

namespace kr {

void GPUSkinnedMeshRenderer::Reflect(MemberTable& members) {
  members.Field<&GPUSkinnedMeshRenderer::info>("info");
  members.Field<&GPUSkinnedMeshRenderer::animator>("animator");
  members.Field<&GPUSkinnedMeshRenderer::meshRenderer>("meshRenderer");
}

void GPUSkinnedMeshRenderer::LateUpdate() {
  static const PropertyId kAnimParams = "_AnimParams";
  const bool blending = animator->isInTransition();
  const AnimatorStateInfo state = animator->currentState();
  // The current state wraps only if it loops and no transition runs, whereas the next state below
  // wraps in any case.
  const std::optional<float> current = FrameTexel(state, state.loop() && !blending);
  if (!current) return;

  if (blending) {
    const std::optional<float> next = FrameTexel(animator->nextState(), true);
    if (!next) return;
    // Written only while blending. Afterwards y and z keep their last values, and the 0 in w marks
    // them as unused.
    animationParams_.y = *next;
    animationParams_.z = animator->transition().normalizedTime;
  }
  animationParams_.x = *current;
  animationParams_.w = blending ? 1 : 0;
  EditPropertyBlock(*meshRenderer, [&](MaterialPropertyBlock& block) {
    block.SetVector(kAnimParams, animationParams_);
  });
}

std::optional<float> GPUSkinnedMeshRenderer::FrameTexel(const AnimatorStateInfo& state,
                                                        bool wraps) const {
  const Ref<GPUSkinnedMeshInfo::ClipData> clip = info->FindClip(state.nameHash);
  if (!clip) return std::nullopt;

  // At least one frame is assumed, so a clip with a `totalFrame` of 0 gives frame 0 and the clamp
  // below keeps a valid range.
  const int last = std::max(clip->totalFrame, 1) - 1;
  const float fraction = state.normalizedTime - std::trunc(state.normalizedTime);
  const bool held = !wraps && state.normalizedTime >= 1;
  // With 30 frames, an offset of 100 and a `bonePixelOffset` of 4, a wrapping state at 1.5 has the
  // fraction 0.5, so frame 15 and texel 160. Held, it gives frame 29 and texel 216.
  const int frame = held ? last : std::clamp(ToInt(fraction * clip->totalFrame), 0, last);
  return static_cast<float>(clip->offset + frame * info->bonePixelOffset);
}

}  // namespace kr
