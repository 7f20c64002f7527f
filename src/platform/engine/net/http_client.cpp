/*
 * Shares transfers between the main thread and one network thread. Start records a transfer for
 * the main thread and queues it under a mutex; the network thread admits it, drives it through
 * libcurl and drops it once it has ended. ReportEnded then finds the end by asking the transfer
 * itself, so the two threads exchange no list of results.
 */
#include "platform/engine/net/http_client.h"

#include <algorithm>
#include <csignal>

#include "base/service.h"
#include "platform/engine/net/http_transfer.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

constexpr long kKeptConnections = 32;
constexpr int kLongestSleepMilliseconds = 1000;

CURLM* NewMultiHandle() {
  static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLM* multi = initialised == CURLE_OK ? curl_multi_init() : nullptr;
  if (!multi) throw IOException("The HTTP library could not be started.");
  curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, kKeptConnections);
  return multi;
}

/// Writing to a secure connection that the server has closed would otherwise end the process.
void IgnoreBrokenPipesOnThisThread() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

// The thread is the last member, so it starts only after everything that Serve uses has been
// constructed.
HttpClient::HttpClient()
    : multi_(NewMultiHandle(), &curl_multi_cleanup),
      thread_([this](const std::stop_token& stop) { Serve(stop); }) {
  Engine::AddFrameHook(FramePhase::BeginFrame, [] { Service<HttpClient>().ReportEnded(); });
}

HttpClient::~HttpClient() {
  // Every awaited transfer is ended before the thread stops, so that the last DropEnded in Serve
  // can release the running handles.
  for (const Awaited& each : awaited_) each.transfer->End("The application is ending");
  thread_.request_stop();
  Wake();
  thread_.join();
}

void HttpClient::Start(std::shared_ptr<HttpTransfer> transfer, std::function<void()> onEnded) {
  awaited_.push_back({transfer, std::move(onEnded)});
  {
    const std::lock_guard lock(newcomersMutex_);
    newcomers_.push_back(std::move(transfer));
  }
  Wake();
}

void HttpClient::Wake() {
  curl_multi_wakeup(multi_.get());
}

void HttpClient::ReportEnded() {
  // Taken out first, because a report may start further transfers.
  std::vector<Awaited> ended;
  for (Awaited& each : awaited_) {
    if (each.transfer->hasEnded()) ended.push_back(std::move(each));
  }
  // Moving an entry out left its pointer null, which marks it for removal here.
  std::erase_if(awaited_, [](const Awaited& each) { return !each.transfer; });
  for (const Awaited& each : ended) Guarded(each.onEnded);
}

void HttpClient::Serve(const std::stop_token& stop) {
  IgnoreBrokenPipesOnThisThread();
  while (!stop.stop_requested()) {
    AdmitNewcomers();
    int stillRunning = 0;
    curl_multi_perform(multi_.get(), &stillRunning);
    CollectResults();
    DropEnded();
    // Sleeps until a connection has something to do, Wake is called or a second passes. A Wake
    // that comes before the sleep is not lost: libcurl makes the next poll return at once.
    curl_multi_poll(multi_.get(), nullptr, 0, kLongestSleepMilliseconds, nullptr);
  }
  DropEnded();
}

void HttpClient::AdmitNewcomers() {
  std::unique_lock lock(newcomersMutex_);
  const auto newcomers = std::exchange(newcomers_, {});
  // Released before Begin is called, so that Start on the main thread does not wait for it.
  lock.unlock();

  for (const std::shared_ptr<HttpTransfer>& transfer : newcomers) {
    CURL* handle = transfer->Begin();
    if (!handle) continue;
    running_.emplace(handle, transfer);
    const CURLMcode result = curl_multi_add_handle(multi_.get(), handle);
    // The transfer is already in `running_`, so ending it is enough: DropEnded releases its handle
    // in the same pass.
    if (result != CURLM_OK) transfer->End(curl_multi_strerror(result));
  }
}

void HttpClient::CollectResults() {
  int queued = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
    if (message->msg == CURLMSG_DONE)
      running_.at(message->easy_handle)->EndWith(message->data.result);
  }
}

void HttpClient::DropEnded() {
  std::erase_if(running_, [this](const auto& entry) {
    const auto& [handle, transfer] = entry;
    if (!transfer->hasEnded()) return false;
    curl_multi_remove_handle(multi_.get(), handle);
    transfer->ReleaseHandle();
    return true;
  });
}

}  // namespace kr
