#pragma once

#include <array>

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Component;

/// Marks the cell that its object is named after, as "row_column", when something touches it.
class CudeTriggerHandler : public Extends<CudeTriggerHandler, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("CudeTriggerHandler", Module::Framework);
  static void Reflect(MemberTable& members);

  static constexpr int kGridSize = 100;
  using Cells = std::array<std::array<int, kGridSize>, kGridSize>;

  /// Shared by all handlers.
  static Cells& cubeLans();

  /// The engine sends it when another collider begins to overlap its object's trigger.
  void OnTriggerEnter(const Ref<Component>& other);
};

}  // namespace kr
