#pragma once

#include "platform/engine/net/download_handler.h"

namespace kr {

class WebRequest;

/// Keeps the body in memory, that of an error page too.
class BufferDownloadHandler : public Extends<BufferDownloadHandler, DownloadHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Networking.BufferDownloadHandler", Module::Engine);

  /// A longer body fails the request, so that a server cannot exhaust the memory.
  static constexpr size_t kLongestBody = size_t{1} << 30;

  /// The text of the body of a request whose handler is of this kind; throws for another.
  static String GetContent(const Ref<WebRequest>& request);

  /// Moves the body out; empty until done.
  std::string TakeBytes() { return isDone() ? std::exchange(bytes_, {}) : ""; }

 protected:
  const std::string* content() const override { return &bytes_; }
  void DropContent() override { std::string().swap(bytes_); }

 private:
  void Receive(std::string_view bytes, bool /*isContent*/) override {
    if (bytes_.size() + bytes.size() > kLongestBody) {
      throw OutOfMemoryException("The response is too long to keep in memory");
    }
    bytes_ += bytes;
  }

  std::string bytes_;
};

}  // namespace kr
