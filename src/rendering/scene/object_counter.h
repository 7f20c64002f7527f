#pragma once

#include "platform/engine/scene/behaviour.h"

namespace kr {

/// Tells developers how many meshes and vertices a hierarchy has.
class ObjectCounter : public Extends<ObjectCounter, Behaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.ObjectCounter", Module::Rendering);

  /// Logs the numbers for the active objects, then for all.
  void Count() const;

 private:
  void LogCount(std::string_view which, bool includeInactive) const;
};

}  // namespace kr
