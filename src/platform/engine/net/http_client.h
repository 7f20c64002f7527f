#pragma once

#include <curl/curl.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kr {

class HttpTransfer;

/// The service that runs every transfer on one thread of its own, reusing connections, and reports
/// their ends on the main thread at the beginning of a frame.
class HttpClient {
 public:
  HttpClient();
  /// Ends the running transfers without reporting them.
  ~HttpClient();

  void Start(std::shared_ptr<HttpTransfer> transfer, std::function<void()> onEnded);
  /// Makes the thread look at its transfers, so that it hangs up on one that was ended.
  void Wake();

 private:
  struct Awaited {
    std::shared_ptr<HttpTransfer> transfer;
    std::function<void()> onEnded;
  };

  void ReportEnded();

  // On the network thread.
  void Serve(const std::stop_token& stop);
  void AdmitNewcomers();
  void CollectResults();
  void DropEnded();

  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_;
  std::vector<Awaited> awaited_;                            // The main thread's.
  std::map<CURL*, std::shared_ptr<HttpTransfer>> running_;  // The network thread's.
  std::mutex newcomersMutex_;
  std::vector<std::shared_ptr<HttpTransfer>> newcomers_;
  std::jthread thread_;
};

}  // namespace kr
