#pragma once

#include "base/type_of.h"

namespace kr {

/// For a record whose authored fields are only the stored form of its working state.
class ISerializationHooks : public Interface<ISerializationHooks> {
 public:
  static constexpr TypeDecl kType = DeclareInterface("Engine.ISerializationHooks", Module::Engine);

  /// Brings the authored fields up to date.
  virtual void OnBeforeSerialize() = 0;
  /// The authored fields have been set.
  virtual void OnAfterDeserialize() = 0;
};

}  // namespace kr
