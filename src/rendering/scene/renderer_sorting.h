#pragma once

#include "platform/engine/scene/behaviour.h"

namespace kr {

/// Gives the mesh renderer on its object a sorting layer and an order when it is enabled.
class RendererSorting : public Extends<RendererSorting, Behaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.RendererSorting", Module::Rendering);
  static void Reflect(MemberTable& members);

  void OnEnable() override;

  int sortingOrder = 0;
  int sortingLayerId = 0;
};

}  // namespace kr
