#pragma once

#include <optional>

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Deactivates its scene object some seconds of real time after it was last shown.
class AutoHide : public Extends<AutoHide, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("AutoHide", Module::Framework);
  static void Reflect(MemberTable& members);

  /// Activates the object and starts the delay afresh.
  void Show();

  void OnEnable() override;
  void Update() override;

  float delay = 1;

 private:
  std::optional<double> shownAt_;
};

}  // namespace kr
