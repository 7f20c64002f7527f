#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Material;

/// Runs a number of its renderer's shared material from one value to another, and then disables
/// itself. Every renderer with that material follows.
class MaterialFloatParamDriver : public Extends<MaterialFloatParamDriver, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("MaterialFloatParamDriver", Module::Framework);
  static void Reflect(MemberTable& members);

  void Start() override;
  void OnEnable() override { currentTime_ = 0; }
  void LateUpdate() override;

  String paramName;
  float startVal = 0;
  float endVal = 0;
  float duration = 1;

 private:
  float currentTime_ = 0;
  Ref<Material> material_;
};

}  // namespace kr
