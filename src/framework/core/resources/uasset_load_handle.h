#pragma once

#include "framework/core/resources/uasset_base.h"
#include "framework/core/tasks/async_base.h"

namespace kr {

/// One asset that is loaded or loading. Reading `asset` early finishes the load at once.
class IUAssetLoadHandle : public Interface<IUAssetLoadHandle, IAsyncBase, IUAssetBase> {
 public:
  static constexpr TypeDecl kType = DeclareInterface("IUAssetLoadHandle", Module::Framework);
};

}  // namespace kr
