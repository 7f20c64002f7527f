/*
 * Fetches a request's body as text by casting its handler to the in-memory kind; the text is empty
 * until the handler is done.
 */
#include "platform/engine/net/buffer_download_handler.h"

#include "platform/engine/net/web_request.h"

namespace kr {

String BufferDownloadHandler::GetContent(const Ref<WebRequest>& request) {
  const auto handler = Cast<BufferDownloadHandler>(request->downloadHandler());
  if (!handler) throw InvalidOperationException("The request keeps no body in memory.");
  return handler->text();
}

}  // namespace kr
