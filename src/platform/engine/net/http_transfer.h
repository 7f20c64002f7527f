#pragma once

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/engine/net/http_message.h"

namespace kr {

class DownloadHandler;

/// One exchange, shared by its request on the main thread and by the network thread. It ends
/// exactly once, by either; from then on the handler is closed and is not touched again.
class HttpTransfer {
 public:
  /// `handler` may be null, and must otherwise live until the transfer has ended.
  HttpTransfer(HttpMessage message, DownloadHandler* handler);

  /// Does nothing the second time. An empty text means that the whole answer arrived.
  void End(std::string_view networkError);

  bool hasEnded() const { return ended_; }
  /// Only after the end.
  const HttpOutcome& outcome() const { return outcome_; }

  uint64_t receivedBytes() const { return received_; }
  /// Negative while unknown.
  int64_t expectedBytes() const { return expected_; }
  float uploadProgress() const { return uploadProgress_; }
  uint64_t sentBytes() const { return sent_; }

  /// For the network thread: opens the handler and gives the handle to run, or ends the transfer
  /// and gives null.
  CURL* Begin();
  void EndWith(CURLcode result);
  /// Frees the handle once it runs no more.
  void ReleaseHandle() { handle_.reset(); }

 private:
  template <class Value>
  void Set(CURLoption option, Value value);
  void ConfigureConnection();
  void ConfigureMessage();
  void ConfigureForm();
  void AddHeaderLine(const std::string& line);
  void ConfigureCallbacks();

  size_t OnHeaderLine(std::string_view line);
  size_t OnBody(std::string_view bytes);

  const HttpMessage message_;
  DownloadHandler* const handler_;

  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerLines_{nullptr, &curl_slist_free_all};
  std::unique_ptr<curl_mime, void (*)(curl_mime*)> form_{nullptr, &curl_mime_free};
  char errorText_[CURL_ERROR_SIZE] = {};
  std::unique_ptr<CURL, void (*)(CURL*)> handle_{nullptr, &curl_easy_cleanup};

  std::recursive_mutex mutex_;  // Guards the handler and the outcome.
  HttpOutcome outcome_;
  std::atomic<bool> ended_ = false;
  std::atomic<uint64_t> received_ = 0;
  std::atomic<int64_t> expected_ = -1;
  std::atomic<float> uploadProgress_ = 0;
  std::atomic<uint64_t> sent_ = 0;
};

}  // namespace kr
