#pragma once

#include <memory>

#include "base/dictionary.h"
#include "platform/engine/net/certificate_handler.h"
#include "platform/engine/net/download_handler.h"
#include "platform/engine/net/http_message.h"
#include "platform/engine/net/upload_handler.h"
#include "platform/engine/net/web_form.h"

namespace kr {

/// How a request has ended so far.
enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError };

constexpr TypeDecl DeclareType(WebRequestResult) {
  return DeclareEnum("Engine.Networking.WebRequestResult", Module::Engine, 3);
}

class HttpTransfer;
class WebRequestOperation;

/// One HTTP or HTTPS request. It is set up, sent once, and then runs off the main thread, kept
/// alive by the engine, until it is done. Setting it up after sending throws. Main thread only.
class WebRequest final : public Extends<WebRequest> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Networking.WebRequest", Module::Engine);

  static const String kHttpVerbGET;
  static const String kHttpVerbHEAD;
  static const String kHttpVerbPOST;
  static const String kHttpVerbPUT;
  static const String kHttpVerbCREATE;
  static const String kHttpVerbDELETE;

  /// Requests that are ready to send. All but `Head` keep the response in memory.
  static Ref<WebRequest> Get(const String& url);
  static Ref<WebRequest> Head(const String& url);
  static Ref<WebRequest> Delete(const String& url);
  static Ref<WebRequest> Put(const String& url, const Array<uint8_t>& body);
  /// Sends the text in UTF-8.
  static Ref<WebRequest> Put(const String& url, const String& body);
  static Ref<WebRequest> Post(const String& url, const String& body, const String& contentType);
  static Ref<WebRequest> Post(const String& url, const Ref<WebForm>& form);
  static Ref<WebRequest> Post(const String& url, const WebForm::Sections& sections);
  /// Sends the sections as one multipart body with that boundary.
  static Ref<WebRequest> Post(const String& url, const WebForm::Sections& sections,
                              const Array<uint8_t>& boundary);
  /// Sends the fields URL-encoded.
  static Ref<WebRequest> Post(const String& url, const DictionaryRef<String, String>& fields);

  /// The bodies that those posts send.
  static Array<uint8_t> SerializeFormSections(const WebForm::Sections& sections,
                                              const Array<uint8_t>& boundary);
  static Array<uint8_t> SerializeSimpleForm(const DictionaryRef<String, String>& fields);
  static Array<uint8_t> GenerateBoundary();

  static String EscapeUrl(const String& text);
  static String UnescapeUrl(const String& text);

  WebRequest() = default;
  explicit WebRequest(const String& url, const String& method = "GET",
                      Ref<DownloadHandler> download = nullptr, Ref<UploadHandler> upload = nullptr);

  const std::string& url() const { return message_.url; }
  void setUrl(const String& url) { Unsent().url = url.text(); }
  const std::string& method() const { return message_.method; }
  void setMethod(const String& method);

  /// Seconds of real time for the whole exchange; 0 or less for no limit.
  int timeout() const { return message_.timeoutSeconds; }
  void setTimeout(int seconds) { Unsent().timeoutSeconds = seconds; }
  int redirectLimit() const { return message_.redirectLimit; }
  void setRedirectLimit(int limit) { Unsent().redirectLimit = limit; }
  /// A longer body is a network error, and what exceeds the limit never reaches the handler.
  uint64_t downloadLimit() const { return message_.downloadLimit; }
  void setDownloadLimit(uint64_t bytes) { Unsent().downloadLimit = bytes; }

  bool chunkedTransfer() const { return message_.chunked; }
  void setChunkedTransfer(bool chunked) { Unsent().chunked = chunked; }
  bool useHttpContinue() const { return message_.expectContinue; }
  void setUseHttpContinue(bool use) { Unsent().expectContinue = use; }
  /// Until the request is sent.
  bool isModifiable() const { return !transfer_; }

  /// Whether `Dispose` disposes the handler too.
  bool disposeDownloadHandlerOnDispose = true;
  bool disposeUploadHandlerOnDispose = true;
  bool disposeCertificateHandlerOnDispose = true;

  /// Each may be null.
  const Ref<DownloadHandler>& downloadHandler() const { return downloadHandler_; }
  void setDownloadHandler(Ref<DownloadHandler> handler);
  const Ref<UploadHandler>& uploadHandler() const { return uploadHandler_; }
  void setUploadHandler(Ref<UploadHandler> handler);
  const Ref<CertificateHandler>& certificateHandler() const { return certificateHandler_; }
  void setCertificateHandler(Ref<CertificateHandler> handler);

  /// Throws for text that would break out of its header.
  void SetRequestHeader(const String& name, const String& value);
  /// Null for a header that is not there.
  String GetRequestHeader(const String& name) const;

  Ref<WebRequestOperation> Send();
  /// A running request is done at once, with a network error, and writes nothing more.
  void Abort();
  /// Aborts, and disposes the handlers unless told not to.
  void Dispose();

  bool isDone() const { return done_; }
  /// From 0 to 1. It rises with every piece even where the server states no length.
  float downloadProgress() const;
  float uploadProgress() const;
  uint64_t downloadedBytes() const;
  uint64_t uploadedBytes() const;

  // The outcome: zero, false or null until the request is done.
  int64_t responseCode() const { return outcome_.status; }
  bool isHttpError() const { return outcome_.status >= 400; }
  bool isNetworkError() const { return !isHttpError() && !outcome_.networkError.empty(); }
  /// A protocol error is an answer with an error status; anything else that went wrong, a
  /// handler's failure included, is a connection error.
  WebRequestResult result() const;
  /// Null after a success.
  String error() const;
  String GetResponseHeader(const String& name) const;
  DictionaryRef<String, String> GetResponseHeaders() const;

 private:
  HttpMessage& Unsent();
  HttpMessage CompleteMessage() const;
  void TakeOutcome();

  HttpMessage message_;
  Ref<DownloadHandler> downloadHandler_;
  Ref<UploadHandler> uploadHandler_;
  Ref<CertificateHandler> certificateHandler_;
  std::shared_ptr<HttpTransfer> transfer_;
  HttpOutcome outcome_;
  bool done_ = false;
};

}  // namespace kr
