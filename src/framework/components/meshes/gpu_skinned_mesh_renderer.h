#pragma once

#include <optional>

#include "platform/engine/animation/animator_info.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Animator;
class GPUSkinnedMeshInfo;
class MeshRenderer;

/// Tells a skinning shader which baked frames an animator has reached. "_AnimParams" holds the
/// texel of the current frame and of the next state's, the progress of the transition between
/// them, and 1 while there is one. A state without a baked clip changes nothing.
class GPUSkinnedMeshRenderer : public Extends<GPUSkinnedMeshRenderer, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("GPUSkinnedMeshRenderer", Module::Framework);
  static void Reflect(MemberTable& members);

  void LateUpdate() override;

  Ref<GPUSkinnedMeshInfo> info;
  Ref<Animator> animator;
  Ref<MeshRenderer> meshRenderer;

 private:
  /// Without `wraps` a state that has run once holds its last frame.
  std::optional<float> FrameTexel(const AnimatorStateInfo& state, bool wraps) const;

  Vector4 animationParams_;
};

}  // namespace kr
