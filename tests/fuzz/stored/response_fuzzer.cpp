// A server may answer anything at all. Each input is the whole answer of a server on the loopback
// interface to one request, which must end, well or with an error, and leave its headers and
// body readable. The same bytes also go through the escaping of addresses, whose texts come from
// servers and downloaded tables too.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "fuzz/support/scratch_folder.h"
#include "platform/engine/net/buffer_download_handler.h"
#include "platform/engine/net/url_text.h"
#include "platform/engine/net/web_request.h"
#include "platform/engine/net/web_request_operation.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/services/clock.h"

namespace kr {
namespace {

/// Answers every connection with the current answer, then hangs up.
class RawServer {
 public:
  RawServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) ||
        listen(listener_, 16)) {
      std::abort();
    }
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
    thread_.detach();
  }

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/file.txt"; }

  void setAnswer(std::string_view answer) {
    const std::lock_guard lock(mutex_);
    answer_ = answer;
  }

 private:
  void Serve() {
    for (;;) {
      const int connection = accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      ReadRequest(connection);
      std::string answer;
      {
        const std::lock_guard lock(mutex_);
        answer = answer_;
      }
      for (size_t sent = 0; sent < answer.size();) {
        const ssize_t count =
            send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) break;
        sent += static_cast<size_t>(count);
      }
      close(connection);
    }
  }

  static void ReadRequest(int connection) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
      if (count <= 0) return;
      request.append(buffer, static_cast<size_t>(count));
    }
  }

  int listener_ = -1;
  uint16_t port_ = 0;
  std::mutex mutex_;
  std::string answer_;
  std::thread thread_;
};

struct Setup {
  Setup() {
    folder = FuzzScratchFolder("fuzz_response");
    engine.emplace(ApplicationSettings{folder.string(), folder.string()}, true);
  }

  std::filesystem::path folder;
  std::optional<Engine> engine;
  RawServer server;
};

void Fetch(std::string_view answer) {
  static Setup setup;
  setup.server.setAnswer(answer);
  const Ref<WebRequest> request = WebRequest::Get(setup.server.url());
  // Following a redirect could lead off the loopback interface.
  request->setRedirectLimit(0);
  request->setTimeout(5);
  const Ref<WebRequestOperation> operation = request->Send();
  while (!operation->isDone()) {
    Clock::Step(0);
    Engine::RunFrame();
    std::this_thread::yield();
  }
  request->responseCode();
  request->result();
  request->error();
  request->GetResponseHeader("Content-Type");
  request->GetResponseHeader("Location");
  request->GetResponseHeaders();
  if (const Ref<DownloadHandler>& handler = request->downloadHandler()) {
    handler->text();
    handler->data();
  }
}

void Escape(std::string_view text) {
  const std::string plain = UrlText::Unescape(text);
  if (UrlText::Unescape(UrlText::Escape(plain)) != plain) std::abort();
  UrlText::WithoutForbiddenCharacters(text);
}

}  // namespace
}  // namespace kr

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  kr::Fetch(bytes);
  kr::Escape(bytes);
  return 0;
}
