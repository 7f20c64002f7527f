#pragma once

#include "platform/engine/scene/engine_object.h"

namespace kr {

/// Something that an animator's state can play.
class Motion : public Extends<Motion, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareAbstractClass("Engine.Motion", Module::Engine);

  /// In seconds.
  virtual float length() const = 0;
  virtual bool isLooping() const = 0;
};

}  // namespace kr
