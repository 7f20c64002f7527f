/*
 * Declares a behaviour that holds a line and the two transforms it follows; the three references
 * are reflected fields, and Start prepares the line that Update then moves.
 */
#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class LineRenderer;
class Transform;

/// Keeps a line stretched between two transforms.
class LineEffectScript : public Extends<LineEffectScript, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("LineEffectScript", Module::Framework);
  static void Reflect(MemberTable& members);

  void Start() override;
  void Update() override;

  Ref<LineRenderer> line;
  Ref<Transform> pos1;
  Ref<Transform> pos2;
};

}  // namespace kr
