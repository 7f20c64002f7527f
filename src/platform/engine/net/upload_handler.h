#pragma once

#include <memory>

#include "base/bytes.h"

namespace kr {

class HttpTransfer;

/// The body that a request sends. It is copied when the request is sent.
class UploadHandler final : public Extends<UploadHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Networking.UploadHandler", Module::Engine);

  explicit UploadHandler(Array<uint8_t> bytes) : data(std::move(bytes)) {}

  static Ref<UploadHandler> OfText(std::string_view text, String type) {
    Ref<UploadHandler> handler = New<UploadHandler>(ToByteArray(text));
    handler->contentType = std::move(type);
    return handler;
  }

  void Dispose() { data = nullptr; }

  /// From 0 to 1, for the request that sent it last; 0 before it is sent.
  float progress() const;

  /// Null is an empty body.
  Array<uint8_t> data;
  /// A "Content-Type" header set on the request wins over this.
  String contentType = "application/octet-stream";

 private:
  friend class WebRequest;

  std::shared_ptr<const HttpTransfer> transfer_;
};

}  // namespace kr
