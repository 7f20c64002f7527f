#pragma once

#include "base/service.h"
#include "platform/packages/tweening/plugins/options.h"
#include "platform/packages/tweening/tween.h"

namespace kr::tweening {

/// Hands over what the library cannot do itself.
struct ExternalCommand {
  static constexpr TypeDecl kType =
      DeclareStaticClass("Tweening.Core.ExternalCommand", Module::Tweening);
  using OrientHandler = Action<PathOptions, Ref<Tween>, Quaternion, Ref<Transform>>;

  /// Asks for a body on a path to be given a rotation; see `PathOptions::rigidBody`.
  static OrientHandler& orientOnPath() { return Service<ExternalCommand>().orientOnPath_; }

 private:
  OrientHandler orientOnPath_;
};

}  // namespace kr::tweening
