#pragma once

#include <optional>

#include "platform/engine/net/download_handler.h"
#include "platform/engine/services/file_stream.h"

namespace kr {

/// Streams the body into a file, whose folder it makes. An error page is never written.
class FileDownloadHandler final : public Extends<FileDownloadHandler, DownloadHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Networking.FileDownloadHandler", Module::Engine);

  explicit FileDownloadHandler(const String& path, bool append = false);

  const std::string& path() const { return path_; }

 private:
  void Open() override;
  void Receive(std::string_view bytes, bool isContent) override;
  void Close() override;

  const std::string path_;
  const bool append_;
  std::optional<FileStream> file_;
};

}  // namespace kr
