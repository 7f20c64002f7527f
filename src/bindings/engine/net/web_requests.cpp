#include "base/library/uri.h"
#include "bindings/wrap/rows.h"
#include "platform/engine/jobs/unmanaged_array.h"
#include "platform/engine/media/audio_clip.h"
#include "platform/engine/net/file_download_handler.h"
#include "platform/engine/net/web_request_operation.h"
#include "platform/engine/net_media/audio_clip_download_handler.h"
#include "platform/engine/net_media/texture_requests.h"
#include "platform/engine/rendering/textures/texture_2d.h"

namespace kr {
namespace {

using Text = const String&;
using Fields = const DictionaryRef<String, String>&;

/// The text that a request sends an address as.
String AddressOf(const Ref<Uri>& uri) {
  if (!uri) ThrowArgumentNull("uri");
  return uri->GetComponents(UriComponents::AbsoluteUri, UriFormat::UriEscaped);
}

template <auto Factory>
void DescribeUriForm(Wrap<WebRequest>& w, std::string_view name) {
  w.Static(Named<1>("(uri)").For(name),
           [](const Ref<Uri>& uri) { return Factory(AddressOf(uri)); });
}

void Describe(Wrap<WebRequest>& w) {
  using R = WebRequest;
  w.Constructor<>();
  w.Constructor<Text>("(url)");
  w.Constructor<Text, Text>("(url, method)");
  w.Constructor<Text, Text, Ref<DownloadHandler>, Ref<UploadHandler>>(
      "(url, method, download, upload)");
  w.Static<&R::Get>("Get(url)");
  w.Static<&R::Head>("Head(url)");
  w.Static<&R::Delete>("Delete(url)");
  w.Static<Overload<Text, const Array<uint8_t>&>(&R::Put)>("Put(url, body)");
  w.Static<Overload<Text, Text>(&R::Put)>("Put(url, body)");
  w.Static<Overload<Text, Text, Text>(&R::Post)>("Post(url, body, contentType)");
  w.Static<Overload<Text, const Ref<WebForm>&>(&R::Post)>("Post(url, form)");
  w.Static<Overload<Text, const WebForm::Sections&>(&R::Post)>("Post(url, sections)");
  w.Static<Overload<Text, const WebForm::Sections&, const Array<uint8_t>&>(&R::Post)>(
      "Post(url, sections, boundary)");
  w.Static<Overload<Text, Fields>(&R::Post)>("Post(url, fields)");
  w.Static("Put(uri, body)", [](const Ref<Uri>& uri, const Array<uint8_t>& body) {
    return R::Put(AddressOf(uri), body);
  });
  w.Static("Put(uri, body)",
           [](const Ref<Uri>& uri, Text body) { return R::Put(AddressOf(uri), body); });
  w.Static("Post(uri, body, contentType)", [](const Ref<Uri>& uri, Text body, Text contentType) {
    return R::Post(AddressOf(uri), body, contentType);
  });
  w.Static("Post(uri, form)", [](const Ref<Uri>& uri, const Ref<WebForm>& form) {
    return R::Post(AddressOf(uri), form);
  });
  DescribeUriForm<&R::Get>(w, "Get");
  DescribeUriForm<&R::Head>(w, "Head");
  DescribeUriForm<&R::Delete>(w, "Delete");
  w.Static<&R::EscapeUrl>("EscapeUrl(text)");
  w.Static<&R::UnescapeUrl>("UnescapeUrl(text)");
  w.Static<&R::SerializeFormSections>("SerializeFormSections(sections, boundary)");
  w.Static<&R::SerializeSimpleForm>("SerializeSimpleForm(fields)");
  w.Static<&R::GenerateBoundary>("GenerateBoundary");
  w.Method<&R::SetRequestHeader>("SetRequestHeader(name, value)");
  w.Method<&R::GetRequestHeader>("GetRequestHeader(name)");
  w.Method<&R::Send>("Send");
  w.Method<&R::Abort>("Abort");
  w.Method<&R::Dispose>("Dispose");
  w.Method<&R::GetResponseHeader>("GetResponseHeader(name)");
  w.Method<&R::GetResponseHeaders>("GetResponseHeaders");
  w.Property<&R::url, &R::setUrl>("url");
  w.Property(
      "uri", [](R& self) { return New<Uri>(String(self.url())); },
      [](R& self, const Ref<Uri>& uri) { self.setUrl(AddressOf(uri)); });
  w.Property<&R::method, &R::setMethod>("method");
  w.Property<&R::timeout, &R::setTimeout>("timeout");
  w.Property<&R::redirectLimit, &R::setRedirectLimit>("redirectLimit");
  w.Property<&R::downloadLimit, &R::setDownloadLimit>("downloadLimit");
  w.Property<&R::chunkedTransfer, &R::setChunkedTransfer>("chunkedTransfer");
  w.Property<&R::useHttpContinue, &R::setUseHttpContinue>("useHttpContinue");
  w.Property<&R::isModifiable>("isModifiable");
  w.Property<&R::uploadedBytes>("uploadedBytes");
  w.Property<&R::downloadHandler, &R::setDownloadHandler>("downloadHandler");
  w.Property<&R::uploadHandler, &R::setUploadHandler>("uploadHandler");
  w.Property<&R::certificateHandler, &R::setCertificateHandler>("certificateHandler");
  w.Property<&R::isDone>("isDone");
  w.Property<&R::downloadProgress>("downloadProgress");
  w.Property<&R::uploadProgress>("uploadProgress");
  w.Property<&R::downloadedBytes>("downloadedBytes");
  w.Property<&R::responseCode>("responseCode");
  w.Property<&R::isHttpError>("isHttpError");
  w.Property<&R::isNetworkError>("isNetworkError");
  w.Property<&R::result>("result");
  w.Property<&R::error>("error");
  w.Field<&R::disposeDownloadHandlerOnDispose>("disposeDownloadHandlerOnDispose");
  w.Field<&R::disposeUploadHandlerOnDispose>("disposeUploadHandlerOnDispose");
  w.Field<&R::disposeCertificateHandlerOnDispose>("disposeCertificateHandlerOnDispose");
  w.Field<&R::kHttpVerbGET>("kHttpVerbGET");
  w.Field<&R::kHttpVerbHEAD>("kHttpVerbHEAD");
  w.Field<&R::kHttpVerbPOST>("kHttpVerbPOST");
  w.Field<&R::kHttpVerbPUT>("kHttpVerbPUT");
  w.Field<&R::kHttpVerbCREATE>("kHttpVerbCREATE");
  w.Field<&R::kHttpVerbDELETE>("kHttpVerbDELETE");
}

void Describe(Wrap<WebRequestOperation>& w) {
  w.Property<&WebRequestOperation::webRequest>("webRequest");
}

void Describe(Wrap<TextureRequests>& w) {
  w.Static<&TextureRequests::Get>("Get(url)");
  w.Static("Get(uri)", [](const Ref<Uri>& uri) { return TextureRequests::Get(AddressOf(uri)); });
}

void Describe(Wrap<DownloadHandler>& w) {
  w.Method<&DownloadHandler::Dispose>("Dispose");
  w.Property<&DownloadHandler::isDone>("isDone");
  w.Property<&DownloadHandler::data>("data");
  w.Property<&DownloadHandler::text>("text");
  w.Property<&DownloadHandler::error>("error");
  // A copy: the handler's body stays its own.
  w.Property("nativeData", [](DownloadHandler& self) {
    const Array<uint8_t> data = self.data();
    return data ? UnmanagedArray<uint8_t>(data.span(), AllocatorKind::Persistent)
                : UnmanagedArray<uint8_t>();
  });
}

void Describe(Wrap<BufferDownloadHandler>& w) {
  w.Constructor<>();
  w.Static<&BufferDownloadHandler::GetContent>("GetContent(request)");
}

void Describe(Wrap<FileDownloadHandler>& w) {
  w.Constructor<Text>("(path)");
  w.Constructor<Text, bool>("(path, append)");
  w.Property<&FileDownloadHandler::path>("path");
  w.Property<&FileDownloadHandler::removeFileOnAbort, &FileDownloadHandler::setRemoveFileOnAbort>(
      "removeFileOnAbort");
}

void Describe(Wrap<TextureDownloadHandler>& w) {
  w.Constructor<>();
  w.Property<&TextureDownloadHandler::texture>("texture");
  w.Static<&TextureDownloadHandler::GetContent>("GetContent(request)");
}

void Describe(Wrap<AudioClipDownloadHandler>& w) {
  w.Constructor<>();
  w.Property<&AudioClipDownloadHandler::audioClip>("audioClip");
  w.Static<&AudioClipDownloadHandler::GetContent>("GetContent(request)");
}

void Describe(Wrap<UploadHandler>& w) {
  w.Constructor<Array<uint8_t>>("(bytes)");
  w.Static<&UploadHandler::OfText>("OfText(text, type)");
  w.Method<&UploadHandler::Dispose>("Dispose");
  w.AutoProperty<&UploadHandler::data>("data");
  w.AutoProperty<&UploadHandler::contentType>("contentType");
  w.Property<&UploadHandler::progress>("progress");
}

void Describe(Wrap<CertificateHandler>& w) {
  w.Constructor<Text>("(trustedCertificates)");
  w.Method<&CertificateHandler::Dispose>("Dispose");
  w.Property<&CertificateHandler::trustedCertificates>("trustedCertificates");
}

void Describe(Wrap<IFormSection>& w) {
  w.Property<&IFormSection::sectionName>("sectionName");
  w.Property<&IFormSection::sectionData>("sectionData");
  w.Property<&IFormSection::fileName>("fileName");
  w.Property<&IFormSection::contentType>("contentType");
}

void Describe(Wrap<WebForm>& w) {
  w.Constructor<>();
  w.Method<Overload<Text, Text>(&WebForm::AddField)>("AddField(name, value)");
  w.Method<Overload<Text, int>(&WebForm::AddField)>("AddField(name, value)");
  w.Method<&WebForm::AddFile>("AddFile(name, data, fileName, contentType)");
  // A file's name and type default as they do for `AddFile`.
  w.Method("AddBinaryData(name, data)", [](WebForm& self, Text name, const Array<uint8_t>& data) {
    self.AddFile(name, data, nullptr, nullptr);
  });
  w.Method("AddBinaryData(name, data, fileName)",
           [](WebForm& self, Text name, const Array<uint8_t>& data, Text fileName) {
             self.AddFile(name, data, fileName, nullptr);
           });
  w.Method("AddBinaryData(name, data, fileName, contentType)",
           [](WebForm& self, Text name, const Array<uint8_t>& data, Text fileName,
              Text contentType) { self.AddFile(name, data, fileName, contentType); });
  w.Method<&WebForm::UrlEncoded>("UrlEncoded");
  w.Property<&WebForm::sections>("sections");
  w.Property<&WebForm::hasFiles>("hasFiles");
  w.Property<&WebForm::headers>("headers");
  w.Property<&WebForm::data>("data");
}

}  // namespace

void AddWebRequestRows(Rows& rows) {
  rows.Add<WebRequest>(Describe);
  rows.Add<WebRequestOperation>(Describe);
  rows.Add<TextureRequests>(Describe);
  rows.Add<DownloadHandler>(Describe);
  rows.Add<BufferDownloadHandler>(Describe);
  rows.Add<FileDownloadHandler>(Describe);
  rows.Add<TextureDownloadHandler>(Describe);
  rows.Add<AudioClipDownloadHandler>(Describe);
  rows.Add<UploadHandler>(Describe);
  rows.Add<CertificateHandler>(Describe);
  rows.Add<IFormSection>(Describe);
  rows.Add<WebForm>(Describe);
}

}  // namespace kr
