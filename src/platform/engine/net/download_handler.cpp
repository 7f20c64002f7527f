/*
 * Takes a handler from unused through receiving to done and disposed, and gives out its content
 * only while it is done.
 */
#include "platform/engine/net/download_handler.h"

#include "base/bytes.h"

namespace kr {

Array<uint8_t> DownloadHandler::data() const {
  return isDone() && content() ? ToByteArray(*content()) : nullptr;
}

String DownloadHandler::text() const {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (!isDone() || !content()) return "";
  return content()->substr(content()->starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

void DownloadHandler::Dispose() {
  if (state_ == State::Receiving) {
    disposeWhenDone_ = true;  // The network thread is still writing to it.
    return;
  }
  state_ = State::Disposed;
  DropContent();
}

void DownloadHandler::Claim() {
  if (state_ != State::Unused) {
    throw InvalidOperationException("A download handler serves only one request.");
  }
  state_ = State::Receiving;
}

void DownloadHandler::Finish() {
  // The state must change before Dispose is called: while it is still Receiving, Dispose would
  // only postpone itself again and the content would stay.
  state_ = State::Done;
  if (disposeWhenDone_) Dispose();
}

}  // namespace kr
