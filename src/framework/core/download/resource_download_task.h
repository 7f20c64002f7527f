#pragma once

#include "framework/core/tasks/async_resource_task.h"

namespace kr {

/// A download into the asset store. It is reused right after it has called back, so `error` and
/// `storagePath` must be read inside the callback.
class IResourceDownloadTask : public Interface<IResourceDownloadTask, IAsyncResourceTask> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Korvalith.IResourceDownloadTask", Module::Framework);

  /// Where the file lies; null after a failure.
  virtual String storagePath() const = 0;
};

}  // namespace kr
