#pragma once

#include "platform/engine/math/bounds.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

/// A box that marks its object as solid, or as a trigger. There is no physics: in each fixed
/// step, after the behaviours' fixed updates, a pair of enabled colliders of which one is a
/// trigger and whose boxes begin to overlap sends "OnTriggerEnter" to both objects, each with the
/// other collider, and "OnTriggerExit" when the boxes part, or at the first step after one of
/// them was disabled, deactivated or destroyed. Each object that heard the enter hears one exit,
/// also while it is inactive; only a destroyed one does not. An object that a handler switched
/// off before its enter came hears neither.
///
/// Contacts are between colliders, not objects: an object with two colliders in one trigger,
/// such as a body with a sensor of its own, hears that trigger's enter once for each of them,
/// and an exit as each leaves, while the message names only the other collider. Colliders of one
/// object never touch, and those of an object and of any object below it never begin to: a
/// contact that began goes on while the boxes overlap, also when a script puts one side below
/// the other, as a moving platform does with what rides on it.
class Collider : public Extends<Collider, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Collider", Module::Engine);
  static void Reflect(MemberTable& members);

  /// How many pairs of boxes the contact steps of this engine have compared, for diagnostics.
  static int64_t boxChecks();
  /// How many times the contact steps of this process have read which colliders a contact joins,
  /// or compared two such pairs, for diagnostics: matching each step's contacts with the last
  /// step's does so in proportion to the pairs that touch.
  static int64_t contactReads();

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
