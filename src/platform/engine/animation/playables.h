#pragma once

#include "platform/engine/animation/animator.h"
#include "platform/engine/rendering/instance_ids.h"

// An animator seen as a graph: one playable, which runs its controller, feeding one output, which
// poses its object. Each view is a plain number and is valid while the animator lives.

namespace kr {

/// What clock moves a graph on, or whether only `Evaluate` does.
enum class DirectorUpdateMode { DSPClock, GameTime, UnscaledGameTime, Manual };

constexpr TypeDecl DeclareType(DirectorUpdateMode) {
  return DeclareEnum("Engine.Playables.DirectorUpdateMode", Module::Engine, 3);
}

template <FixedName Name>
struct AnimatorView {
  static constexpr TypeDecl kType = DeclareBlittableStruct(Name, Module::Engine);

  static AnimatorView Of(const Ref<Animator>& animator) { return {InstanceIds::Of(animator)}; }

  Ref<Animator> animator() const { return InstanceIds::Find<Animator>(animatorId); }
  bool isValid() const { return animator() != nullptr; }

  int animatorId = 0;
};

using PlayableGraph = AnimatorView<"Engine.Playables.PlayableGraph">;
using Playable = AnimatorView<"Engine.Playables.Playable">;
using PlayableHandle = AnimatorView<"Engine.Playables.PlayableHandle">;
using PlayableOutput = AnimatorView<"Engine.Playables.PlayableOutput">;
using PlayableOutputHandle = AnimatorView<"Engine.Playables.PlayableOutputHandle">;
using ControllerPlayable = AnimatorView<"Engine.Playables.ControllerPlayable">;

}  // namespace kr
