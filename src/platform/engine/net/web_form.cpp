#include "platform/engine/net/web_form.h"

#include "base/bytes.h"
#include "platform/engine/net/url_text.h"

namespace kr {
namespace {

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

}  // namespace

void WebForm::AddField(const String& name, const String& value) {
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
    if (!text.empty()) text += '&';
    text += UrlText::Escape(section->sectionName()) + '=';
    if (data) text += UrlText::Escape(BytesOf(data));
  }
  return text;
}

}  // namespace kr
