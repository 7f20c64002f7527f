#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class GameObject;

/// Makes an active child from a template when it starts, and takes it along when it is destroyed.
class RuntimeObjectCreator : public Extends<RuntimeObjectCreator, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("RuntimeObjectCreator", Module::Framework);
  static void Reflect(MemberTable& members);

  void Start() override;
  void OnDestroy() override;

  Ref<GameObject> objectTemplate;

 private:
  Ref<GameObject> runtimeInst_;
};

}  // namespace kr
