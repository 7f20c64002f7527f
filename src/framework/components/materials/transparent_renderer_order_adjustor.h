#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Sets the sorting order of its object's renderer when it starts.
class TransparentRendererOrderAdjustor
    : public Extends<TransparentRendererOrderAdjustor, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("TransparentRendererOrderAdjustor", Module::Framework);
  static void Reflect(MemberTable& members);

  void Start() override;

  int sortingOrder = 0;
};

}  // namespace kr
