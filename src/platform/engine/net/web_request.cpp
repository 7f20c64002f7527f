/*
 * Builds a request on the calling side, hands it to the HTTP client once and then reports on it.
 * The factories and setters fill message_ and the handlers, and Unsent guards the setters here, so
 * nothing they set changes after Send. Send turns a completed copy of the message into a shared
 * HttpTransfer. While that runs, progress and byte counts are read from it; TakeOutcome then
 * copies its outcome once, and result, error and the response headers answer from that copy.
 */
#include "platform/engine/net/web_request.h"

#include <fmt/core.h>
#include <strings.h>

#include <algorithm>

#include "base/bytes.h"
#include "base/service.h"
#include "platform/engine/net/buffer_download_handler.h"
#include "platform/engine/net/http_client.h"
#include "platform/engine/net/http_transfer.h"
#include "platform/engine/net/url_text.h"
#include "platform/engine/net/web_request_operation.h"

namespace kr {
namespace {

/// Where no length is stated, progress reaches one half at this many bytes.
constexpr double kGuessedHalfLength = 1 << 20;

// Serves both methods and header names. "X-Id" passes, while an empty text, "X Id" and "X:Id"
// throw. Bytes are compared unsigned, so anything outside ASCII is refused too.
const std::string& CheckToken(const String& token) {
  const auto isAllowed = [](uint8_t byte) { return byte > ' ' && byte < 0x7F && byte != ':'; };
  if (token.empty() || !std::ranges::all_of(token.text(), isAllowed)) {
    throw ArgumentException(fmt::format("'{}' is not a valid name in HTTP.", token.text()));
  }
  return token.text();
}

// A break in the value would begin another header line.
const std::string& CheckHeaderValue(const String& value) {
  if (value.text().find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
    throw ArgumentException("A header's value cannot hold a line break.");
  }
  return value.text();
}

bool IsSameName(const std::string& left, const std::string& right) {
  return strcasecmp(left.c_str(), right.c_str()) == 0;
}

/// Repeated headers are joined by commas. A server may repeat one many times, so the join
/// appends in place rather than copying what it has so far.
String FindHeader(const HttpHeaders& headers, const String& wanted) {
  // Optional, so that a header with an empty value is told apart from one that is absent. Values
  // "a" and "b" under one name give "a,b".
  std::optional<std::string> found;
  for (const auto& [name, value] : headers) {
    if (!IsSameName(name, wanted.value())) continue;
    if (found) {
      *found += ',';
      *found += value;
    } else {
      found = value;
    }
  }
  return found ? String(std::move(*found)) : String();
}

// The view points into the caller's array, which must outlive its use.
std::string_view BoundaryOf(const Array<uint8_t>& boundary) {
  if (!boundary) ThrowArgumentNull("boundary");
  return BytesOf(boundary);
}

std::string Encoded(const DictionaryRef<String, String>& fields) {
  if (!fields) ThrowArgumentNull("fields");
  std::string text;
  for (const auto& [name, value] : *fields) UrlText::AppendField(text, name.text(), value.text());
  return text;
}

}  // namespace

const String WebRequest::kHttpVerbGET = "GET";
const String WebRequest::kHttpVerbHEAD = "HEAD";
const String WebRequest::kHttpVerbPOST = "POST";
const String WebRequest::kHttpVerbPUT = "PUT";
const String WebRequest::kHttpVerbCREATE = "CREATE";
const String WebRequest::kHttpVerbDELETE = "DELETE";

Ref<WebRequest> WebRequest::Get(const String& url) {
  return New<WebRequest>(url, "GET", New<BufferDownloadHandler>());
}

// No download handler, because the answer to HEAD has no body.
Ref<WebRequest> WebRequest::Head(const String& url) {
  return New<WebRequest>(url, "HEAD");
}

Ref<WebRequest> WebRequest::Delete(const String& url) {
  return New<WebRequest>(url, "DELETE", New<BufferDownloadHandler>());
}

Ref<WebRequest> WebRequest::Put(const String& url, const Array<uint8_t>& body) {
  return New<WebRequest>(url, "PUT", New<BufferDownloadHandler>(), New<UploadHandler>(body));
}

Ref<WebRequest> WebRequest::Put(const String& url, const String& body) {
  return New<WebRequest>(url, "PUT", New<BufferDownloadHandler>(),
                         UploadHandler::OfText(body, "text/plain; charset=utf-8"));
}

Ref<WebRequest> WebRequest::Post(const String& url, const String& body, const String& contentType) {
  return New<WebRequest>(url, "POST", New<BufferDownloadHandler>(),
                         UploadHandler::OfText(body, contentType));
}

Ref<WebRequest> WebRequest::Post(const String& url, const Ref<WebForm>& form) {
  // The sections go as parts and the library picks the boundary, so the form's own one is not used
  // here.
  if (form->hasFiles()) return Post(url, form->sections());
  return Post(url, form->UrlEncoded(), String(WebForm::kUrlEncodedType));
}

Ref<WebRequest> WebRequest::Post(const String& url, const WebForm::Sections& sections) {
  Ref<WebRequest> request = New<WebRequest>(url, "POST", New<BufferDownloadHandler>());
  for (const Ref<IFormSection> section : sections) {
    const Array<uint8_t> data = section->sectionData();
    // The bytes are copied now, so sections added to the form later are not sent. The type is
    // checked because it becomes a header line of its part.
    request->message_.formParts.push_back(
        {section->sectionName().text(), std::string(data ? BytesOf(data) : ""),
         section->fileName().text(), CheckHeaderValue(section->contentType())});
  }
  return request;
}

Ref<WebRequest> WebRequest::Post(const String& url, const WebForm::Sections& sections,
                                 const Array<uint8_t>& boundary) {
  const std::string_view separator = BoundaryOf(boundary);
  // Multipart also checks the boundary, so it must run before the boundary is put into the content
  // type.
  const auto body = New<UploadHandler>(ToByteArray(WebForm::Multipart(sections, separator)));
  body->contentType = WebForm::MultipartType(separator);
  return New<WebRequest>(url, "POST", New<BufferDownloadHandler>(), body);
}

Ref<WebRequest> WebRequest::Post(const String& url, const DictionaryRef<String, String>& fields) {
  return Post(url, Encoded(fields), String(WebForm::kUrlEncodedType));
}

Array<uint8_t> WebRequest::SerializeFormSections(const WebForm::Sections& sections,
                                                 const Array<uint8_t>& boundary) {
  return ToByteArray(WebForm::Multipart(sections, BoundaryOf(boundary)));
}

Array<uint8_t> WebRequest::SerializeSimpleForm(const DictionaryRef<String, String>& fields) {
  return ToByteArray(Encoded(fields));
}

Array<uint8_t> WebRequest::GenerateBoundary() {
  return ToByteArray(WebForm::GenerateBoundary());
}

String WebRequest::EscapeUrl(const String& text) {
  return UrlText::Escape(text);
}

String WebRequest::UnescapeUrl(const String& text) {
  return UrlText::Unescape(text);
}

WebRequest::WebRequest(const String& url, const String& method, Ref<DownloadHandler> download,
                       Ref<UploadHandler> upload)
    : downloadHandler_(std::move(download)), uploadHandler_(std::move(upload)) {
  setUrl(url);
  setMethod(method);
}

void WebRequest::setMethod(const String& method) {
  Unsent().method = CheckToken(method);
}

void WebRequest::setDownloadHandler(Ref<DownloadHandler> handler) {
  // Called only for its exception once the request is sent. The running transfer holds a bare
  // pointer to the old handler, which this reference keeps alive.
  Unsent();
  downloadHandler_ = std::move(handler);
}

void WebRequest::setUploadHandler(Ref<UploadHandler> handler) {
  Unsent();
  uploadHandler_ = std::move(handler);
}

void WebRequest::setCertificateHandler(Ref<CertificateHandler> handler) {
  Unsent();
  certificateHandler_ = std::move(handler);
}

void WebRequest::SetRequestHeader(const String& name, const String& value) {
  // Both checks come before the list is touched, so a refused value leaves an earlier header in
  // place.
  std::pair header(CheckToken(name), CheckHeaderValue(value));
  HttpHeaders& headers = Unsent().headers;
  // Setting "accept" replaces "Accept", and the new header goes to the end.
  std::erase_if(headers, [&](const auto& other) { return IsSameName(other.first, header.first); });
  headers.push_back(std::move(header));
}

String WebRequest::GetRequestHeader(const String& name) const {
  return FindHeader(message_.headers, name);
}

Ref<WebRequestOperation> WebRequest::Send() {
  Unsent();
  HttpClient& client = Service<HttpClient>();
  // Completing the message can throw on a bad content type. As transfer_ is not yet set, the
  // request then still counts as unsent and can be corrected.
  HttpMessage message = CompleteMessage();
  if (downloadHandler_) downloadHandler_->Claim();
  transfer_ = std::make_shared<HttpTransfer>(std::move(message), downloadHandler_.get());
  if (uploadHandler_) uploadHandler_->transfer_ = transfer_;

  Ref<WebRequestOperation> operation = New<WebRequestOperation>(this);
  // The callback holds the operation, and the outcome is taken before Complete so that whoever
  // waits on the operation finds the final result.
  client.Start(transfer_, [operation] {
    operation->webRequest()->TakeOutcome();
    operation->Complete();
  });
  return operation;
}

void WebRequest::Abort() {
  if (!transfer_ || done_) return;
  // If the network thread ended the transfer first, this does nothing and the true outcome is
  // taken below. Either way the request is done on return, and a later TakeOutcome from the
  // callback of Send has no effect.
  transfer_->End("Request aborted");
  TakeOutcome();
  if (HttpClient* client = ExistingService<HttpClient>()) client->Wake();
}

void WebRequest::Dispose() {
  // Comes first, since a running transfer may still be writing to the download handler.
  Abort();
  if (downloadHandler_ && disposeDownloadHandlerOnDispose) downloadHandler_->Dispose();
  if (uploadHandler_ && disposeUploadHandlerOnDispose) uploadHandler_->Dispose();
  if (certificateHandler_ && disposeCertificateHandlerOnDispose) certificateHandler_->Dispose();
}

float WebRequest::downloadProgress() const {
  if (!transfer_ || done_) return done_ ? 1 : 0;
  const auto received = static_cast<double>(transfer_->receivedBytes());
  const auto expected = static_cast<double>(transfer_->expectedBytes());
  // With no length stated, 1 MiB received gives 0.5 and 3 MiB gives 0.75, so the value approaches
  // 1 without a sudden jump. With a length, the larger number is the divisor, which keeps the
  // result at 1 or below if more arrives than was announced.
  const double whole = expected > 0 ? std::max(expected, received) : received + kGuessedHalfLength;
  return static_cast<float>(received / whole);
}

float WebRequest::uploadProgress() const {
  if (!transfer_ || done_) return done_ ? 1 : 0;
  return transfer_->uploadProgress();
}

WebRequestResult WebRequest::result() const {
  if (!done_) return WebRequestResult::InProgress;
  // Asked before the network error, as in error(), so the two agree when both apply.
  if (isHttpError()) return WebRequestResult::ProtocolError;
  return isNetworkError() ? WebRequestResult::ConnectionError : WebRequestResult::Success;
}

uint64_t WebRequest::uploadedBytes() const {
  return transfer_ ? transfer_->sentBytes() : 0;
}

uint64_t WebRequest::downloadedBytes() const {
  return transfer_ ? transfer_->receivedBytes() : 0;
}

String WebRequest::error() const {
  if (isHttpError()) return fmt::format("HTTP status {}", outcome_.status);
  return isNetworkError() ? outcome_.networkError : String();
}

// Until the request is done outcome_ holds no headers, so each name gives a null string.
String WebRequest::GetResponseHeader(const String& name) const {
  return FindHeader(outcome_.headers, name);
}

DictionaryRef<String, String> WebRequest::GetResponseHeaders() const {
  if (!done_) return nullptr;
  auto headers = New<Dictionary<String, String>>();
  for (const auto& [name, value] : outcome_.headers) {
    // Each name is looked up once, however often the server repeated it.
    if (!headers->ContainsKey(name)) headers->Set(name, GetResponseHeader(name));
  }
  return headers;
}

// The way to message_ for changes. The transfer itself marks the request as sent and is set only
// by Send, so a request cannot be sent twice.
HttpMessage& WebRequest::Unsent() {
  if (transfer_) throw InvalidOperationException("The request has already been sent.");
  return message_;
}

HttpMessage WebRequest::CompleteMessage() const {
  // Works on a copy, so the content type added below does not show up in GetRequestHeader.
  HttpMessage message = message_;
  if (certificateHandler_) message.trustedCertificates = certificateHandler_->trustedCertificates();
  if (!uploadHandler_) return message;

  // An upload handler wins over form parts, which the transfer would otherwise prefer to the body.
  message.formParts.clear();
  // Copied, so later changes to the array do not reach the network thread. Null data still sets a
  // body, which is then empty.
  message.body = uploadHandler_->data ? BytesOf(uploadHandler_->data) : "";
  if (GetRequestHeader("Content-Type").isNull() && !uploadHandler_->contentType.empty()) {
    message.headers.emplace_back("Content-Type", CheckHeaderValue(uploadHandler_->contentType));
  }
  return message;
}

void WebRequest::TakeOutcome() {
  // Abort and the callback of Send can both arrive here; only the first takes the outcome and
  // finishes the handler. The transfer must have ended, as its outcome is read without a lock.
  if (std::exchange(done_, true)) return;
  outcome_ = transfer_->outcome();
  if (downloadHandler_) downloadHandler_->Finish();
}

}  // namespace kr
