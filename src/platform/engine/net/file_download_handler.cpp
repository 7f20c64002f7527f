/*
 * Writes a response's body to disk between Open and Close, which either keeps or deletes the file.
 */
#include "platform/engine/net/file_download_handler.h"

#include "base/scope_exit.h"
#include "platform/engine/services/files.h"

namespace kr {

FileDownloadHandler::FileDownloadHandler(const String& path, bool append)
    : path_(path.value()), append_(append) {}

void FileDownloadHandler::Open() {
  Files::CreateDirectoryFor(path_);
  file_.emplace(path_, append_ ? FileStream::Mode::Append : FileStream::Mode::Replace);
}

void FileDownloadHandler::Receive(std::string_view bytes, bool isContent) {
  if (isContent) file_->Write(bytes);
}

void FileDownloadHandler::Close(bool complete) {
  // Without an Open there is no stream, so a file already at the path is left alone.
  if (file_ && !complete && removeOnAbort_) {
    file_.reset();
    Files::Delete(path_);
    return;
  }
  // Closes the file even if Flush throws.
  const ScopeExit close = [this] { file_.reset(); };
  if (file_) file_->Flush();
}

}  // namespace kr
