#pragma once

#include "framework/core/tasks/async_base.h"

namespace kr {

/// Work that reports how far it has come and why it failed.
class IAsyncResourceTask : public Interface<IAsyncResourceTask, IAsyncBase> {
 public:
  static constexpr TypeDecl kType = DeclareInterface("IAsyncResourceTask", Module::Framework);

  /// From 0 to 1.
  virtual float progress() const = 0;
  /// Empty for success.
  virtual String error() const = 0;
};

}  // namespace kr
