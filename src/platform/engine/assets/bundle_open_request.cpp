/*
 * Reads a bundle file on a worker thread and turns it into an `AssetBundle` on the thread that
 * calls `bundle()`. `Start` hands the work to the pool, whose job then posts a call to `bundle()`
 * to the main thread. Whichever call comes first, that one or a caller's, takes the result and
 * completes the request.
 */
#include "platform/engine/assets/bundle_open_request.h"

#include <future>

#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/assets/bundle_file.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/main_thread.h"
#include "platform/engine/services/thread_pool.h"

namespace kr {

struct BundleOpenRequest::Reading {
  std::future<BundleFile> file;
};

BundleOpenRequest::BundleOpenRequest() = default;
BundleOpenRequest::~BundleOpenRequest() = default;

Ref<BundleOpenRequest> BundleOpenRequest::Start(std::string fullPath, uint64_t offset) {
  // The packaged task keeps an exception from the read in the future, so it surfaces at `get()`
  // inside `Guarded` and not on the worker.
  const auto read = std::make_shared<std::packaged_task<BundleFile()>>(
      [path = std::move(fullPath), offset] { return BundleFile::Read(path, offset); });
  Ref<BundleOpenRequest> request = New<BundleOpenRequest>();
  request->reading_ = std::make_unique<Reading>(Reading{read->get_future()});

  ThreadPool::Run([read, request]() mutable {
    (*read)();
    // The worker's share moves on, so that the request never ends off the main thread.
    MainThread::Post([finished = std::move(request)] { finished->bundle(); });
  });
  return request;
}

Ref<AssetBundle> BundleOpenRequest::bundle() {
  const Ref<BundleOpenRequest> keepAlive(this);
  // Moving `reading_` out makes this run once: later or nested calls find it null and go straight
  // to `bundle_`.
  if (const std::unique_ptr<Reading> reading = std::move(reading_)) {
    Guarded([&] { bundle_ = New<AssetBundle>(reading->file.get()); });
    Complete();
  }
  return bundle_;
}

}  // namespace kr
