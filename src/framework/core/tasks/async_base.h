#pragma once

#include "base/delegate.h"

namespace kr {

/// A piece of work that ends later: a bundle that opens, an asset that loads, a download.
class IAsyncBase : public Interface<IAsyncBase> {
 public:
  static constexpr TypeDecl kType = DeclareInterface("IAsyncBase", Module::Framework);
  using Callback = Action<Ref<IAsyncBase>>;

  virtual bool isCompleted() const = 0;

  /// The event `completeCallback`, raised once on the main thread when the work ends.
  virtual void AddCompleteCallback(const Callback& callback) = 0;
  virtual void RemoveCompleteCallback(const Callback& callback) = 0;
};

}  // namespace kr
