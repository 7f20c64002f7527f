#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace kr {

/// A static HTTP server on loopback that can be told to misbehave. It serves the files of a folder,
/// honours open-ended byte ranges, and answers every other method than GET with an empty 200.
class ContentServer {
 public:
  enum class Fault {
    None,
    Stall,        ///< Sends half of the body, then nothing until the client gives up.
    Truncate,     ///< Sends half of the body and hangs up.
    Corrupt,      ///< Sends the right number of bytes, one of them wrong.
    IgnoreRange,  ///< Sends the whole file, whatever was asked for.
    ServerError,  ///< Answers 500, with a body.
    Endless,      ///< Never stops sending.
    Pause,        ///< Sends half of the body, and the rest after `Resume`.
    Trickle,      ///< Sends the body a byte at a time, one every 150 ms.
  };

  struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;
    std::string body;
  };

  static constexpr int kAlways = 1'000'000;

  ContentServer();
  /// Waits for the clients to hang up.
  ~ContentServer();

  void Serve(std::string folder);
  /// "http://127.0.0.1:PORT".
  const std::string& address() const { return address_; }

  /// The next `times` requests whose path contains `pathPart` meet `fault`. Faults queue up.
  void Inject(std::string pathPart, Fault fault, int times = 1);
  void ClearFaults();
  /// Lets the answers that a pause holds up go on, and those to come pass without one.
  void Resume() { resumed_ = true; }
  /// How many bytes the trickles have handed to the network so far.
  size_t trickledBytes() const { return trickled_; }

  /// The requests so far whose path contains `pathPart`.
  std::vector<Request> Requests(const std::string& pathPart = "") const;

 private:
  struct PlannedFault {
    std::string pathPart;
    Fault fault;
    int remaining;
  };

  void Record(const httplib::Request& request);
  Fault TakeFault(const std::string& path);
  void AnswerGet(const httplib::Request& request, httplib::Response& response);

  std::unique_ptr<httplib::Server> server_;
  std::thread listener_;
  std::string address_;

  mutable std::mutex mutex_;
  std::string folder_;
  std::vector<PlannedFault> faults_;
  std::vector<Request> requests_;
  std::atomic<bool> resumed_ = false;
  std::atomic<size_t> trickled_ = 0;
};

}  // namespace kr
