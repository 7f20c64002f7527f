/*
 * Answers HTTP requests on a free loopback port, from a listener thread and a pool of workers. A
 * GET takes the first planned fault that matches, is recorded, and gets its file through a
 * FileSender that acts the fault out; the other methods handled here are only recorded. The mutex
 * guards the folder, the faults and the requests, which tests and workers share, while the senders
 * reach two atomics of the server by pointer.
 */
#include "content_server/content_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <utility>

namespace kr {
namespace {

using Fault = ContentServer::Fault;

constexpr size_t kPieceSize = 256 * 1024;
constexpr auto kTrickleGap = std::chrono::milliseconds(150);
// A stalled, paused or trickling answer occupies its thread until it ends, so this bounds how many
// can hang while others are still answered.
constexpr int kThreads = 24;
constexpr char kContentType[] = "application/octet-stream";

/// Sends `length` bytes of a file from `start`, a piece at each call.
struct FileSender {
  // Called again and again with the number of bytes sent so far, until the length is reached or it
  // returns false, which breaks the answer off.
  bool operator()(size_t sent, size_t /*remaining*/, httplib::DataSink& sink) const {
    if (fault == Fault::Trickle) return Trickle(sent, sink);
    // The flag is read anew at each call, so a paused answer goes on soon after Resume, from where
    // it stopped.
    const bool waits = fault == Fault::Stall || (fault == Fault::Pause && !*resumed);
    const size_t end = waits || fault == Fault::Truncate ? length / 2 : length;
    // Reached only at the half. Waiting faults return true without writing, which brings another
    // call for as long as the client stays; Truncate returns false, short of the promised length.
    if (sent == end) {
      if (waits) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      return waits && sink.is_writable();
    }

    // The last piece is shorter: 600 KiB go out as 256, 256 and 88.
    std::string piece(std::min(kPieceSize, end - sent), '\0');
    // The offset counts from the start of the range, not of the file.
    file->seekg(static_cast<std::streamoff>(start + sent));
    file->read(piece.data(), static_cast<std::streamsize>(piece.size()));
    // An xor with a value other than zero is sure to change the byte, and the length stays right.
    if (fault == Fault::Corrupt && sent == 0) piece[piece.size() / 2] ^= 0x55;
    return sink.write(piece.data(), piece.size());
  }

  bool Trickle(size_t sent, httplib::DataSink& sink) const {
    if (sent > 0) std::this_thread::sleep_for(kTrickleGap);
    char byte = 0;
    file->seekg(static_cast<std::streamoff>(start + sent));
    file->read(&byte, 1);
    if (!sink.write(&byte, 1)) return false;
    ++*trickled;
    return true;
  }

  // Shared because the library stores the sender in a std::function, which must be copyable, and a
  // stream is not.
  std::shared_ptr<std::ifstream> file;
  size_t start;
  size_t length;
  Fault fault;
  const std::atomic<bool>* resumed;
  std::atomic<size_t>* trickled;
};

void SendWithoutEnd(httplib::Response& response) {
  // Chunked, so no length is announced, and only a failed write ends it.
  response.set_chunked_content_provider(kContentType, [](size_t, httplib::DataSink& sink) {
    const std::string piece(kPieceSize, 'x');
    return sink.write(piece.data(), piece.size());
  });
}

void SendError(httplib::Response& response, int status) {
  response.status = status;
  response.set_content("This is an error page.", "text/plain");
}

}  // namespace

ContentServer::ContentServer() : server_(std::make_unique<httplib::Server>()) {
  server_->new_task_queue = [] {
    // The library takes ownership of the raw pointer.
    return std::make_unique<httplib::ThreadPool>(kThreads).release();
  };
  server_->set_tcp_nodelay(true);
  server_->set_keep_alive_max_count(kAlways);
  server_->Get(".*", [this](const auto& request, auto& response) { AnswerGet(request, response); });
  const auto record = [this](const httplib::Request& request, auto&) { Record(request); };
  server_->Post(".*", record).Put(".*", record).Delete(".*", record);

  address_ = fmt::format("http://127.0.0.1:{}", server_->bind_to_any_port("127.0.0.1"));
  // The loop below waits until the server runs, so that clients can connect at once and the
  // destructor's stop finds something to stop.
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

ContentServer::~ContentServer() {
  // Must come before the join, since the listener returns only once the server is stopped.
  server_->stop();
  listener_.join();
}

void ContentServer::Serve(std::string folder) {
  const std::lock_guard lock(mutex_);
  folder_ = std::move(folder);
}

void ContentServer::Inject(std::string pathPart, Fault fault, int times) {
  const std::lock_guard lock(mutex_);
  faults_.push_back({std::move(pathPart), fault, times});
}

void ContentServer::ClearFaults() {
  const std::lock_guard lock(mutex_);
  faults_.clear();
}

std::vector<ContentServer::Request> ContentServer::Requests(const std::string& pathPart) const {
  const std::lock_guard lock(mutex_);
  std::vector<Request> matching;
  for (const Request& request : requests_) {
    // An empty part is found in every path, so the default gives all requests.
    if (request.path.find(pathPart) != std::string::npos) matching.push_back(request);
  }
  return matching;
}

void ContentServer::Record(const httplib::Request& request) {
  // A header that is sent repeatedly keeps only its first value, as the map takes one per name.
  Request seen{
      request.method, request.path, {request.headers.begin(), request.headers.end()}, request.body};
  // The library takes a multipart body apart.
  for (const auto& [name, part] : request.files) {
    // A text file hi sent as field a becomes [a|b.txt|text/plain|hi].
    seen.body += fmt::format("[{}|{}|{}|{}]", name, part.filename, part.content_type, part.content);
  }
  const std::lock_guard lock(mutex_);
  requests_.push_back(std::move(seen));
}

Fault ContentServer::TakeFault(const std::string& path) {
  const std::lock_guard lock(mutex_);
  for (PlannedFault& planned : faults_) {
    // Spent plans stay in the list and are passed over. Two stalls and then one corruption planned
    // for a path give stall, stall, corrupt, and after that no fault.
    if (planned.remaining > 0 && path.find(planned.pathPart) != std::string::npos) {
      --planned.remaining;
      return planned.fault;
    }
  }
  return Fault::None;
}

void ContentServer::AnswerGet(const httplib::Request& request, httplib::Response& response) {
  // Taken before the file is looked up, so a request that ends in 404 uses up a planned fault too.
  const Fault fault = TakeFault(request.path);
  Record(request);
  // Taken away from the library, which would otherwise apply them to every answer.
  const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(request).ranges, {});
  if (fault == Fault::ServerError) return SendError(response, 500);
  if (fault == Fault::Endless) return SendWithoutEnd(response);

  std::unique_lock lock(mutex_);
  const std::string path = folder_ + request.path;
  // Only the folder name needs the lock; file access must not hold up the other workers.
  lock.unlock();
  std::error_code missing;
  const size_t size = std::filesystem::file_size(path, missing);
  if (missing || request.path.find("..") != std::string::npos) return SendError(response, 404);

  size_t start = 0;
  if (!ranges.empty() && fault != Fault::IgnoreRange) {
    // Only the start of the first range counts, and the answer runs to the end of the file: from
    // 100 of 1000 bytes the header says bytes 100-999/1000.
    start = ranges[0].first;
    if (start >= size) return SendError(response, 416);
    response.status = 206;
    response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", start, size - 1, size));
  }
  // An empty file has nothing to provide, and the untouched response already is an empty success.
  if (size == 0) return;
  const auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
  response.set_content_provider(
      size - start, kContentType,
      FileSender{file, start, size - start, fault, &resumed_, &trickled_});
}

}  // namespace kr
