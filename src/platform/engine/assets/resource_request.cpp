/*
 * Spreads asset loads over frames. `Start` queues a request, and a hook at the start of each frame
 * sorts the queue and calls `asset()` on requests until the time budget is spent. The load itself
 * runs inside `asset()`, so the queue and an early reader share one path.
 */
#include "platform/engine/assets/resource_request.h"

#include <algorithm>
#include <deque>

#include "base/service.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/scene/engine_object.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

class RequestQueue {
 public:
  RequestQueue() {
    Engine::AddFrameHook(FramePhase::BeginFrame, [this] { Serve(); });
  }

  void Add(Ref<ResourceRequest> request) { waiting_.push_back(std::move(request)); }

 private:
  void Serve() {
    std::stable_sort(waiting_.begin(), waiting_.end(), [](const auto& left, const auto& right) {
      return left->priority > right->priority;
    });
    const double deadline = Time::realtime() + Application::backgroundLoadingBudget();
    for (size_t left = waiting_.size(); left > 0; --left) {
      const Ref<ResourceRequest> request = std::move(waiting_.front());
      waiting_.pop_front();
      request->asset();
      // Checked after the load, so even a budget of zero gets one request a frame out of the
      // queue.
      if (Time::realtime() > deadline) return;
    }
  }

  std::deque<Ref<ResourceRequest>> waiting_;
};

}  // namespace

Ref<ResourceRequest> ResourceRequest::Start(Loader load) {
  const Ref<ResourceRequest> request = New<ResourceRequest>();
  request->load_ = std::move(load);
  Service<RequestQueue>().Add(request);
  return request;
}

Ref<EngineObject> ResourceRequest::asset() {
  const Ref<ResourceRequest> keepAlive(this);
  // Emptied before it runs, so a second call, from the queue or from the loader itself, loads
  // nothing.
  if (const Loader load = std::exchange(load_, nullptr)) {
    Guarded([&] { asset_ = load(); });
    Complete();
  }
  return asset_;
}

}  // namespace kr
