#pragma once

#include "base/type_of.h"

namespace kr {

/// A part of an engine object that scripts can hold, and that tests as null once its owner has
/// let go of it.
class TrackedReference : public Extends<TrackedReference> {
 public:
  static constexpr TypeDecl kType = DeclareAbstractClass("Engine.TrackedReference", Module::Engine);

  /// For the owner.
  void Invalidate() { MarkDestroyed(); }
};

}  // namespace kr
