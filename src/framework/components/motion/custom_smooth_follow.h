#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Keeps its object behind and above a target, looking at it. Only the height is eased.
class CustomSmoothFollow : public Extends<CustomSmoothFollow, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("CustomSmoothFollow", Module::Framework);
  static void Reflect(MemberTable& members);

  void LateUpdate() override;

  Ref<Transform> target;
  float distance = 12;
  float height = 25;
  /// At 0 or less the height follows at once.
  float heightDamping = 1;
  /// Only stored: the heading never changes by itself.
  float rotationDamping = 3;
};

}  // namespace kr
