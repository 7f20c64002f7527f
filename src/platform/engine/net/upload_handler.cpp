/*
 * Derives progress from the transfer that sent the body; an exchange that ended without error
 * counts as complete.
 */
#include "platform/engine/net/upload_handler.h"

#include "platform/engine/net/http_transfer.h"

namespace kr {

float UploadHandler::progress() const {
  if (!transfer_) return 0;
  if (transfer_->hasEnded() && transfer_->outcome().networkError.empty()) return 1;
  return transfer_->uploadProgress();
}

}  // namespace kr
