/*
 * Runs one HTTP exchange on a libcurl easy handle and passes what arrives to a download handler.
 * Begin sets up the handle and opens the handler, the library's callbacks then bring header lines,
 * body bytes and progress, and EndWith turns the library's result into an end. End may also be
 * called from another thread; the first end wins, and header or body callbacks that come later see
 * ended_ and stop the handle. The mutex is recursive because Begin and those callbacks call End
 * while holding it.
 */
#include "platform/engine/net/http_transfer.h"

#include <algorithm>

#include "platform/engine/net/download_handler.h"
#include "platform/engine/net/url_text.h"

namespace kr {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kReceiveBufferSize = 256 * 1024;

// For " gzip\r\n" the first kept character is at 1 and the last at 4, so the view has 4
// characters.
std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

HttpTransfer::HttpTransfer(HttpMessage message, DownloadHandler* handler)
    : message_(std::move(message)), handler_(handler) {}

void HttpTransfer::End(std::string_view networkError) {
  const std::lock_guard lock(mutex_);
  if (ended_) return;
  outcome_.networkError = networkError;
  try {
    if (handler_) handler_->Close(networkError.empty());
  } catch (const std::exception& failure) {
    // A failure to close spoils a complete answer, but an error that had already ended the
    // transfer stays the one in the outcome.
    handler_->error_ = failure.what();
    if (networkError.empty()) outcome_.networkError = failure.what();
  }
  // Set last, so that a thread that reads it as true without the lock finds the outcome complete.
  ended_ = true;
}

CURL* HttpTransfer::Begin() {
  const std::lock_guard lock(mutex_);
  if (ended_) return nullptr;
  try {
    handle_.reset(curl_easy_init());
    ConfigureConnection();
    ConfigureMessage();
    ConfigureCallbacks();
  } catch (const std::exception& failure) {
    // Here the handler is closed without having been opened.
    End(failure.what());
    return nullptr;
  }
  try {
    if (handler_) handler_->Open();
    return handle_.get();
  } catch (const std::exception& failure) {
    handler_->error_ = failure.what();
    End(failure.what());
    return nullptr;
  }
}

void HttpTransfer::EndWith(CURLcode result) {
  if (result == CURLE_OK) return End("");
  // The buffer holds the more exact text, if the library wrote one. After a callback has refused
  // its data, this changes nothing, since the transfer ended with its own reason.
  End(errorText_[0] ? errorText_ : curl_easy_strerror(result));
}

// The library reads a variadic argument by the option's type, so numbers must arrive as exactly
// long or curl_off_t.
template <class Value>
void HttpTransfer::Set(CURLoption option, Value value) {
  const CURLcode result = curl_easy_setopt(handle_.get(), option, value);
  if (result != CURLE_OK) throw IOException(curl_easy_strerror(result));
}

void HttpTransfer::ConfigureConnection() {
  Set(CURLOPT_ERRORBUFFER, errorText_);
  Set(CURLOPT_URL, UrlText::WithoutForbiddenCharacters(message_.url).c_str());
  Set(CURLOPT_PROTOCOLS_STR, kProtocols);
  Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  Set(CURLOPT_FOLLOWLOCATION, long{message_.redirectLimit > 0});
  // The library takes -1 as no limit, so negative limits become 0.
  Set(CURLOPT_MAXREDIRS, long{std::max(message_.redirectLimit, 0)});
  // 0 sets no time limit. The cap of 2147483 seconds still fits 32 bits when counted in
  // milliseconds.
  Set(CURLOPT_TIMEOUT, long{std::clamp(message_.timeoutSeconds, 0, INT32_MAX / 1000)});
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);

  const std::string& trusted = message_.trustedCertificates;
  if (trusted.empty()) return;
  curl_blob blob{const_cast<char*>(trusted.data()), trusted.size(), CURL_BLOB_COPY};
  Set(CURLOPT_CAINFO_BLOB, &blob);
  Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
}

void HttpTransfer::ConfigureMessage() {
  if (!message_.formParts.empty()) {
    ConfigureForm();
  } else if (message_.body || message_.method == "POST") {
    // The size is stated because a body may hold zero bytes, which would otherwise end it. The
    // library does not copy the bytes; message_ keeps them.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(message_.body ? message_.body->size() : 0));
    Set(CURLOPT_POSTFIELDS, message_.body ? message_.body->data() : "");
  }

  // Naming the method that the body implies anyway would keep a redirect from changing it.
  const bool hasBody = !message_.formParts.empty() || message_.body;
  if (message_.method == "HEAD") {
    // If only the method's name were changed, the library would wait for a body that a HEAD answer
    // never has.
    Set(CURLOPT_NOBODY, 1L);
  } else if (message_.method != "POST" && (hasBody || message_.method != "GET")) {
    // A PUT with a body was set up above as a POST and is renamed here. A GET with a body needs
    // its name for the same reason.
    Set(CURLOPT_CUSTOMREQUEST, message_.method.c_str());
  }

  for (const auto& [name, value] : message_.headers) {
    // "Name;" is the library's way to send a header with an empty value; "Name:" would remove it.
    AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
  }
  if (message_.chunked && hasBody) AddHeaderLine("Transfer-Encoding: chunked");
  // A header line without a value takes the header away.
  if (!message_.expectContinue) AddHeaderLine("Expect:");
  Set(CURLOPT_HTTPHEADER, headerLines_.get());
}

void HttpTransfer::AddHeaderLine(const std::string& line) {
  // The old pointer is released first, or reset would free the list that the returned head still
  // belongs to.
  headerLines_.reset(curl_slist_append(headerLines_.release(), line.c_str()));
}

void HttpTransfer::ConfigureForm() {
  form_.reset(curl_mime_init(handle_.get()));
  for (const HttpMessage::FormPart& source : message_.formParts) {
    curl_mimepart* part = curl_mime_addpart(form_.get());
    curl_mime_name(part, source.name.c_str());
    curl_mime_data(part, source.data.data(), source.data.size());
    if (!source.fileName.empty()) curl_mime_filename(part, source.fileName.c_str());
    if (!source.contentType.empty()) curl_mime_type(part, source.contentType.c_str());
  }
  Set(CURLOPT_MIMEPOST, form_.get());
}

void HttpTransfer::ConfigureCallbacks() {
  Set(CURLOPT_HEADERDATA, this);
  // The plus makes the lambda a plain function pointer, which a variadic call needs.
  Set(
      CURLOPT_HEADERFUNCTION, +[](char* bytes, size_t, size_t count, void* self) {
        return static_cast<HttpTransfer*>(self)->OnHeaderLine({bytes, count});
      });
  Set(CURLOPT_WRITEDATA, this);
  Set(
      CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t count, void* self) {
        return static_cast<HttpTransfer*>(self)->OnBody({bytes, count});
      });
  Set(CURLOPT_NOPROGRESS, 0L);
  Set(CURLOPT_XFERINFODATA, this);
  Set(
      CURLOPT_XFERINFOFUNCTION,
      +[](void* self, curl_off_t expected, curl_off_t, curl_off_t toSend, curl_off_t sent) {
        auto& transfer = *static_cast<HttpTransfer*>(self);
        if (expected > 0) transfer.expected_ = expected;
        if (toSend > 0) transfer.uploadProgress_ = static_cast<float>(sent) / toSend;
        // A chunked body counts its framing too, which is not the caller's.
        const auto& body = transfer.message_.body;
        const auto whole = body ? static_cast<curl_off_t>(body->size()) : sent;
        // A body of 1000 bytes that took 1012 on the wire counts as 1000. Form parts have no body
        // to compare with, so their count stays as reported.
        if (sent > 0) transfer.sent_ = static_cast<uint64_t>(std::min(sent, whole));
        return 0;
      });
}

size_t HttpTransfer::OnHeaderLine(std::string_view line) {
  // The library sets no limit on how many lines a server may send.
  constexpr size_t kMostHeaders = 1000;

  const std::lock_guard lock(mutex_);
  if (outcome_.headers.size() == kMostHeaders) End("The response has too many headers");
  if (ended_) return CURL_WRITEFUNC_ERROR;

  if (line.starts_with("HTTP/")) {  // Each redirect begins afresh.
    long status = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    outcome_ = {status};
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
    // Only the first colon splits, so an address in a value keeps its own. The blank line that
    // closes the headers has none and is passed over.
    outcome_.headers.emplace_back(line.substr(0, colon), TrimBlanks(line.substr(colon + 1)));
  }
  return line.size();
}

size_t HttpTransfer::OnBody(std::string_view bytes) {
  const std::lock_guard lock(mutex_);
  if (ended_) return CURL_WRITEFUNC_ERROR;
  // A body of exactly the limit passes. The piece that exceeds it is counted but never reaches the
  // handler.
  if ((received_ += bytes.size()) > message_.downloadLimit) {
    End("The response is longer than allowed");
    return CURL_WRITEFUNC_ERROR;
  }
  try {
    if (handler_) handler_->Receive(bytes, outcome_.status / 100 == 2);
    return bytes.size();
  } catch (const std::exception& failure) {
    // Exceptions must not travel through the library's C code, so they become an end and an error
    // code.
    handler_->error_ = failure.what();
    End(failure.what());
    return CURL_WRITEFUNC_ERROR;
  }
}

}  // namespace kr
