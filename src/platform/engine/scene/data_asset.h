#pragma once

#include "platform/engine/scene/engine_object.h"

namespace kr {

/// An asset that is nothing but authored fields, such as a configuration.
class DataAsset : public Extends<DataAsset, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.DataAsset", Module::Engine);

  /// A new asset of that type with its default values; null if the type is no data asset.
  static Ref<DataAsset> CreateInstance(const Type& type) {
    return type.IsA(TypeOf<DataAsset>()) ? Cast<DataAsset>(type.CreateInstance()) : nullptr;
  }
};

}  // namespace kr
