#include "framework/core/update/write_behind.h"

#include <utility>

#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/thread_pool.h"

namespace kr {

void WriteBehind::Add(std::string file, uint64_t bytes) {
  const std::lock_guard lock(queue_->mutex);
  queue_->files.push_back(std::move(file));
  queue_->unsettledBytes += bytes;
  if (std::exchange(queue_->draining, true)) return;
  ThreadPool::Run([queue = queue_] { Drain(queue); });
}

std::vector<WriteBehind::Failure> WriteBehind::Finish() {
  std::unique_lock lock(queue_->mutex);
  queue_->drained.wait(lock, [this] { return !queue_->draining; });
  return std::exchange(queue_->failures, {});
}

void WriteBehind::Drain(const std::shared_ptr<Queue>& queue) {
  for (;;) {
    std::vector<std::string> files;
    bool settle = false;
    {
      const std::lock_guard lock(queue->mutex);
      if (queue->files.empty()) {
        queue->draining = false;
        queue->drained.notify_all();
        return;
      }
      files.swap(queue->files);
      settle = queue->unsettledBytes >= kSettleBytes;
      if (settle) queue->unsettledBytes = 0;
    }
    Files::BeginFlush(files);
    if (!settle) continue;
    try {
      Files::FlushAhead(files.back());
    } catch (const std::exception& failure) {
      // At once, and whoever owns the queue now: should the batch end in another way, or be gone,
      // the next update must not find the file complete.
      Guarded([&] { Files::Delete(files.back()); });
      Log::Warning("{}: it is fetched again", failure.what());
      const std::lock_guard lock(queue->mutex);
      queue->failures.push_back({files.back(), failure.what()});
    }
  }
}

}  // namespace kr
