/*
 * Polls one web request at a time: each Continue checks the current request, keeps its bytes on
 * success, and otherwise disposes it and sends the next while attempts remain.
 */
#include "framework/core/update/catalogue_fetch.h"

#include "platform/engine/net/buffer_download_handler.h"
#include "platform/engine/net/web_request_operation.h"
#include "platform/engine/services/time.h"

namespace kr {

CatalogueFetch::CatalogueFetch(std::string url, int attempts)
    : url_(std::move(url)), attemptsLeft_(attempts) {}

CatalogueFetch::~CatalogueFetch() {
  if (request_) request_->Dispose();
}

bool CatalogueFetch::Continue(int timeout) {
  if (request_) {
    if (!request_->isDone() && !HasStalled(timeout)) return true;
    if (request_->isDone() && request_->error().empty()) {
      bytes_ = Cast<BufferDownloadHandler>(request_->downloadHandler())->TakeBytes();
    }
    // Reached on success, error or stall alike; after a failure the next attempt is sent in this
    // same call.
    std::exchange(request_, nullptr)->Dispose();
  }
  if (bytes_ || attemptsLeft_ <= 0) return false;
  Send();
  return true;
}

void CatalogueFetch::Send() {
  --attemptsLeft_;
  lastByteCount_ = 0;
  stallTime_ = 0;
  request_ = WebRequest::Get(url_);
  request_->setDownloadLimit(kLongestCatalogue);
  request_->Send();
}

bool CatalogueFetch::HasStalled(int timeout) {
  const uint64_t byteCount = request_->downloadedBytes();
  // Any new byte resets the clock, so a timeout of 10 means ten seconds without data, not ten in
  // total.
  stallTime_ = byteCount == lastByteCount_ ? stallTime_ + Time::unscaledDeltaTime() : 0;
  lastByteCount_ = byteCount;
  return timeout > 0 && stallTime_ >= static_cast<float>(timeout);
}

}  // namespace kr
