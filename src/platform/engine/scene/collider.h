#pragma once

#include "platform/engine/math/bounds.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

/// A box that marks its object as solid, or as a trigger. There is no physics: in each fixed
/// step, after the behaviours' fixed updates, a pair of enabled colliders of which one is a
/// trigger and whose boxes begin to overlap sends "OnTriggerEnter" to both objects, each with the
/// other collider, and "OnTriggerExit" when the boxes part. A pair ends without a message when
/// one of its colliders is disabled or destroyed. Colliders of one object never touch.
class Collider : public Extends<Collider, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Collider", Module::Engine);
  static void Reflect(MemberTable& members);

  /// The upright box around it in the world.
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;

  bool isTrigger = false;
  /// The box, in its object's space.
  Vector3 center;
  Vector3 size = Vector3::one();
};

}  // namespace kr
