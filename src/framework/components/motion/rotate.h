#pragma once

#include "platform/engine/scene/scripted_behaviour.h"
#include "platform/engine/scene/transform.h"

namespace kr {

/// Turns its object at a constant rate.
class Rotate : public Extends<Rotate, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Rotate", Module::Framework);
  static void Reflect(MemberTable& members);

  void Start() override { space_ = useWorldSpace ? Space::World : Space::Self; }
  void Update() override;

  /// Euler angles, in degrees per second at a `rate` of 1.
  Vector3 axis;
  float rate = 0;
  /// Read once, at the start.
  bool useWorldSpace = false;

 private:
  Space space_ = Space::Self;
};

}  // namespace kr
