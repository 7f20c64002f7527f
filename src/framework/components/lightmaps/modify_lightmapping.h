#pragma once

#include "base/array.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Texture2D;

/// Switches the scene between two sets of lightmaps, by the message or animation event "Modify".
class ModifyLightmapping : public Extends<ModifyLightmapping, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ModifyLightmapping", Module::Framework);
  static void Reflect(MemberTable& members);

  Array<Ref<Texture2D>> lightMappingList0;
  Array<Ref<Texture2D>> lightMappingList1;

 private:
  void Modify();

  bool isZero_ = true;
};

}  // namespace kr
