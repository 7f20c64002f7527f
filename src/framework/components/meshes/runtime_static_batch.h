#pragma once

#include "base/array.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class GameObject;

/// Combines the meshes below each of its roots when it wakes.
class RuntimeStaticBatch : public Extends<RuntimeStaticBatch, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("RuntimeStaticBatch", Module::Framework);
  static void Reflect(MemberTable& members);

  void Awake() override;

  Array<Ref<GameObject>> batchRoots;
};

}  // namespace kr
