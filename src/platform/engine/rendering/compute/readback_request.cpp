/*
 * Copies a buffer on the device and puts a fence behind the copy, so that the contents can be read
 * later without stalling the frame. The public structs hold just an id; the state is in one shared
 * PendingWork map, which a frame hook polls. A request ends through Finish, once its fence has
 * passed or when a caller waits for it. Its entry is dropped some frames later, and from then on a
 * lookup of the id finds nothing.
 */
#include "platform/engine/rendering/compute/readback_request.h"

#include <map>

#include "base/service.h"
#include "platform/engine/rendering/device/gpu_fence.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/services/log.h"

namespace kr {

namespace {

struct Pending {
  Pending(const GpuBuffer* source, size_t offset, size_t size) : offset(offset), size(size) {
    if (source) copy.CopyFrom(*source);
    // The fence has to come after the copy, since its passing is what shows that the copy is done.
    fence.emplace();
  }

  GpuBuffer copy;
  size_t offset;
  size_t size;
  std::optional<GpuFence> fence;
  Action<ReadbackRequest> onDone;
  bool done = false;
  int framesSinceDone = 0;
};

/// Read-backs and fences, which are read-backs of nothing.
class PendingWork {
 public:
  PendingWork() {
    Engine::AddFrameHook(FramePhase::BeginFrame, [] { Service<PendingWork>().Poll(); });
  }

  int Add(const GpuBuffer* source, size_t offset, size_t size,
          const Action<ReadbackRequest>& onDone) {
    ++lastId_;
    byId_.try_emplace(lastId_, source, offset, size).first->second.onDone = onDone;
    return lastId_;
  }

  Pending* Find(int id) {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : &found->second;
  }

  static void Finish(int id, Pending& pending) {
    // Set before the listener runs, so that it can read the data. The exchange empties onDone, so
    // a second Finish has no listener left to call.
    pending.done = true;
    RaiseGuarded(std::exchange(pending.onDone, nullptr), ReadbackRequest{id});
  }

  void Poll() {
    // Ageing comes before finishing, so a request finished in this poll starts at 0 frames. It
    // stays while the count is at most 8 and is erased when it reaches 9.
    for (auto& [id, pending] : byId_) pending.framesSinceDone += pending.done;
    std::erase_if(byId_, [](const auto& entry) {
      return entry.second.framesSinceDone > ReadbackRequest::kFramesKept;
    });

    FinishPassed();
  }

  /// In the order of the requests, as far as the device has got.
  void FinishPassed() {
    const int newest = lastId_;  // A listener may ask for more.
    for (auto& [id, pending] : byId_) {
      // Ids ascend in the map, so the first fence that has not passed ends the loop. A listener
      // may add entries meanwhile, as inserting into a map leaves its iterators valid.
      if (id > newest || !pending.fence->passed()) break;
      if (!pending.done) Finish(id, pending);
    }
  }

 private:
  std::map<int, Pending> byId_;
  int lastId_ = 0;
};

}  // namespace

ReadbackRequest ReadbackRequest::Start(const Ref<GraphicsBuffer>& buffer,
                                       const Action<ReadbackRequest>& onDone) {
  return Start(buffer, static_cast<int>(buffer->byteSize()), 0, onDone);
}

ReadbackRequest ReadbackRequest::Start(const Ref<GraphicsBuffer>& buffer, int size, int offset,
                                       const Action<ReadbackRequest>& onDone) {
  CheckRange(offset, size, buffer->byteSize());
  return {Service<PendingWork>().Add(&buffer->Resident(), static_cast<size_t>(offset),
                                     static_cast<size_t>(size), onDone)};
}

void ReadbackRequest::Update() const {
  Service<PendingWork>().FinishPassed();
}

int ReadbackRequest::layerDataSize() const {
  const Pending* pending = Service<PendingWork>().Find(id);
  return pending ? static_cast<int>(pending->size) : 0;
}

bool ReadbackRequest::done() const {
  return hasError() || Service<PendingWork>().Find(id)->done;
}

bool ReadbackRequest::hasError() const {
  // Ids are given out from 1, so a default request with id 0 is not found and counts as failed.
  return !Service<PendingWork>().Find(id);
}

// Reading the copy is what waits, so there is nothing to wait for here.
void ReadbackRequest::WaitForCompletion() const {
  if (Pending* pending = Service<PendingWork>().Find(id)) PendingWork::Finish(id, *pending);
}

void ReadbackRequest::Read(std::span<std::byte> bytes) const {
  if (hasError() || !done()) throw InvalidOperationException("The read-back has no data.");
  const Pending& pending = *Service<PendingWork>().Find(id);
  CheckRange(0, bytes.size(), pending.size);
  pending.copy.Read(pending.offset, bytes);
}

GraphicsFence GraphicsFence::Insert() {
  return {Service<PendingWork>().Add(nullptr, 0, 0, nullptr)};
}

bool GraphicsFence::passed() const {
  const Pending* pending = Service<PendingWork>().Find(id);
  // Entries are erased some frames after they finish, so a missing one counts as passed.
  return !pending || pending->fence->passed();
}

}  // namespace kr
