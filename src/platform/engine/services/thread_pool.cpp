#include "platform/engine/services/thread_pool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/service.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

class Workers {
 public:
  Workers() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
    for (unsigned i = 0; i < count; ++i) {
      threads_.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
  }

  void Add(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
    ++unfinished_;
    workArrived_.notify_one();
  }

  void WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return unfinished_ == 0; });
  }

 private:
  void Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (workArrived_.wait(lock, stop, [this] { return !queue_.empty(); })) {
      std::function<void()> work = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      Guarded(work);
      work = nullptr;
      lock.lock();
      if (--unfinished_ == 0) idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any workArrived_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> queue_;
  int unfinished_ = 0;
  std::vector<std::jthread> threads_;  // Last, so that they end before the rest goes.
};

}  // namespace

void ThreadPool::Run(std::function<void()> work) {
  Service<Workers>().Add(std::move(work));
}

void ThreadPool::WaitUntilIdle() {
  if (Workers* workers = ExistingService<Workers>()) workers->WaitUntilIdle();
}

}  // namespace kr
