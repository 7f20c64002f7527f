#pragma once

#include <atomic>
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
  /// Whether a download that is aborted or broken off deletes its file, the part that was
  /// written and whatever it appended to.
  bool removeFileOnAbort() const { return removeOnAbort_; }
  void setRemoveFileOnAbort(bool remove) { removeOnAbort_ = remove; }

 private:
  void Open() override;
  void Receive(std::string_view bytes, bool isContent) override;
  void Close(bool complete) override;

  const std::string path_;
  const bool append_;
  std::optional<FileStream> file_;
  std::atomic<bool> removeOnAbort_ = false;
};

}  // namespace kr
