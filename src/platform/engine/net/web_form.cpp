/*
 * Collects form sections and writes them as a post body, either URL-encoded or multipart. The
 * presence of a file name in some section decides between the two, and data and headers both ask
 * hasFiles so that body and type agree. They also share one boundary, made on first need and then
 * kept. The static functions do the same work for sections and boundaries that a caller brings.
 */
#include "platform/engine/net/web_form.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "base/bytes.h"
#include "platform/engine/net/url_text.h"

namespace kr {
namespace {

// One section, unchanged once made. A section without a file name is a plain field.
class FormSection final : public Extends<FormSection, Object, IFormSection> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Networking.FormSection", Module::Engine);

  FormSection(String name, Array<uint8_t> data, String fileName, String contentType)
      : name_(std::move(name)),
        data_(std::move(data)),
        fileName_(std::move(fileName)),
        contentType_(std::move(contentType)) {}

  String sectionName() const override { return name_; }
  Array<uint8_t> sectionData() const override { return data_; }
  String fileName() const override { return fileName_; }
  String contentType() const override { return contentType_; }

 private:
  String name_;
  Array<uint8_t> data_;
  String fileName_;
  String contentType_;
};

constexpr size_t kBoundaryLength = 40;
/// The most that a multipart body's boundary may hold, by the format's own rule.
constexpr size_t kLongestBoundary = 70;

/// A line break would start a header of its own, or end the headers.
const std::string& OnOneLine(const String& text) {
  // The length of 3 is needed to make the zero byte part of the searched set.
  if (text.text().find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
    throw ArgumentException("A section's name and type cannot hold a line break.");
  }
  return text.text();
}

/// A quote would end the value early.
std::string Quoted(const String& text) {
  std::string quoted = "\"";
  // The name a"b comes out as "a%22b", with the outer quotes included.
  for (char c : OnOneLine(text)) quoted += c == '"' ? std::string("%22") : std::string(1, c);
  return quoted + '"';
}

void CheckBoundary(std::string_view boundary) {
  const auto isAllowed = [](char c) {
    // The cast matters: isalnum is undefined for negative values, which a plain char above 0x7F
    // may have.
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("'()+_,-./:=?").find(c) != std::string_view::npos;
  };
  if (boundary.empty() || boundary.size() > kLongestBoundary ||
      !std::ranges::all_of(boundary, isAllowed)) {
    throw ArgumentException("A boundary is 1 to 70 letters, digits and a few marks.");
  }
}

}  // namespace

void WebForm::AddField(const String& name, int value) {
  AddField(name, String(std::to_string(value)));
}

void WebForm::AddField(const String& name, const String& value) {
  // The two nulls leave out the file name and type, so the field alone does not make the form
  // multipart.
  sections_->Add(New<FormSection>(name.value(), ToByteArray(value), nullptr, nullptr));
}

void WebForm::AddFile(const String& name, const Array<uint8_t>& data, const String& fileName,
                      const String& contentType) {
  sections_->Add(New<FormSection>(name.value(), data, fileName.empty() ? name : fileName,
                                  contentType.empty() ? "application/octet-stream" : contentType));
}

bool WebForm::hasFiles() const {
  for (const Ref<IFormSection> section : sections_) {
    if (!section->fileName().empty()) return true;
  }
  return false;
}

std::string WebForm::UrlEncoded() const {
  std::string text;
  for (const Ref<IFormSection> section : sections_) {
    const Array<uint8_t> data = section->sectionData();
    // A section without data still gives its name, as "name=".
    UrlText::AppendField(text, section->sectionName().text(), data ? BytesOf(data) : "");
  }
  return text;
}

Array<uint8_t> WebForm::data() {
  return ToByteArray(hasFiles() ? Multipart(sections_, boundary()) : UrlEncoded());
}

DictionaryRef<String, String> WebForm::headers() {
  auto headers = New<Dictionary<String, String>>();
  headers->Set("Content-Type",
               hasFiles() ? MultipartType(boundary()) : std::string(kUrlEncodedType));
  return headers;
}

const std::string& WebForm::boundary() {
  // Kept after the first call, because the boundary named in the header must be the one that
  // divides the body, whichever is asked for first.
  if (boundary_.empty()) boundary_ = GenerateBoundary();
  return boundary_;
}

// Each section is a delimiter line, its headers, a blank line and the data. An empty list gives
// the closing delimiter alone. The boundary must not occur within the data, as a reader would take
// it for the end of a section.
std::string WebForm::Multipart(const Sections& sections, std::string_view boundary) {
  if (!sections) ThrowArgumentNull("sections");
  CheckBoundary(boundary);
  std::string body;
  for (const Ref<IFormSection> section : sections) {
    if (!section) ThrowArgumentNull("section");
    body += fmt::format("--{}\r\nContent-Disposition: form-data; name={}", boundary,
                        Quoted(section->sectionName()));
    if (!section->fileName().empty()) body += "; filename=" + Quoted(section->fileName());
    body += "\r\n";
    if (!section->contentType().empty()) {
      body += "Content-Type: " + OnOneLine(section->contentType()) + "\r\n";
    }
    const Array<uint8_t> data = section->sectionData();
    body += "\r\n";
    if (data) body += BytesOf(data);
    // This break belongs to the delimiter that follows, not to the data.
    body += "\r\n";
  }
  return body + fmt::format("--{}--\r\n", boundary);
}

std::string WebForm::MultipartType(std::string_view boundary) {
  // The quotes are needed since allowed marks such as ":" and "?" may not stand in a bare
  // parameter value.
  return fmt::format("multipart/form-data; boundary=\"{}\"", boundary);
}

std::string WebForm::GenerateBoundary() {
  static constexpr std::string_view kAlphabet =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device source;
  // Both ends are included, so the picks run from 0 to 61 over the 62 characters.
  std::uniform_int_distribution<size_t> pick(0, kAlphabet.size() - 1);
  std::string boundary(kBoundaryLength, ' ');
  for (char& c : boundary) c = kAlphabet[pick(source)];
  return boundary;
}

}  // namespace kr
