#pragma once

#include "base/type_of.h"

namespace kr {

class EngineObject;

/// Something that yields an asset. Reading it may finish a load or create an instance.
class IUAssetBase : public Interface<IUAssetBase> {
 public:
  static constexpr TypeDecl kType = DeclareInterface("IUAssetBase", Module::Framework);

  virtual Ref<EngineObject> asset() = 0;
};

}  // namespace kr
