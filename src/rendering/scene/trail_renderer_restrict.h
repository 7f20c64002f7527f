#pragma once

#include "platform/engine/rendering/components/trail_renderer.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Keeps a trail hidden, each time it is enabled, until its object has moved by a small step in
/// three frames, so that the jump to its starting place leaves no streak.
class TrailRendererRestrict : public Extends<TrailRendererRestrict, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.TrailRendererRestrict", Module::Rendering);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  Ref<TrailRenderer> trail_;
  Vector3 lastPosition_;
  int stepsAwaited_ = 0;
};

}  // namespace kr
