#pragma once

#include "platform/engine/rendering/components/trail_renderer.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Dissolves a trail whose object stands still: its "_DissolveOffset" is 1 while the object moves,
/// and falls to 0 over the trail's lifetime.
class CustomTrailRenderer : public Extends<CustomTrailRenderer, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.CustomTrailRenderer", Module::Rendering);
  static void Reflect(MemberTable& members);

  void Update() override;

  Ref<TrailRenderer> trailRenderer;  ///< If null, the object's.

 private:
  void WriteOffset() const;

  Vector3 positionOld_;
  float dissolveOffset_ = 1;
  float dissolveOffsetLast_ = 0;
};

}  // namespace kr
