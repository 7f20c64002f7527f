#pragma once

#include <memory>

#include "platform/engine/scene/async_operation.h"

namespace kr {

class AssetBundle;

/// A bundle that a worker thread is reading. It completes at the start of a later frame.
class BundleOpenRequest final : public AsyncOperation {
 public:
  static Ref<BundleOpenRequest> Start(std::string fullPath, uint64_t offset);

  BundleOpenRequest();
  ~BundleOpenRequest() override;

  /// Null after a failure, which is logged. Reading it early waits for the worker.
  Ref<AssetBundle> bundle();

 private:
  struct Reading;

  std::unique_ptr<Reading> reading_;
  Ref<AssetBundle> bundle_;
};

}  // namespace kr
