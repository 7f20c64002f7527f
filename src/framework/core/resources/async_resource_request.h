#pragma once

#include "base/delegate.h"
#include "framework/core/resources/uasset_base.h"

namespace kr {

/// A caller's view of an asynchronous load. `asset` is null until the load is done, and after a
/// failure; whoever has read it owns what they got, and gives it back themselves.
class IAsyncResourceRequest : public Interface<IAsyncResourceRequest, IUAssetBase> {
 public:
  static constexpr TypeDecl kType = DeclareInterface("IAsyncResourceRequest", Module::Framework);
  using Callback = Action<Ref<IAsyncResourceRequest>>;

  virtual String id() const = 0;

  /// Called at most once, when the load ends, and cleared just before that.
  virtual Callback callback() const = 0;
  virtual void setCallback(Callback callback) = 0;

  virtual bool isDone() const = 0;

  /// The caller no longer wants the result. An asset that was never read is given back.
  virtual void Dispose() = 0;
};

}  // namespace kr
