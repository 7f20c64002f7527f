#pragma once

#include "base/list.h"
#include "platform/engine/net/form_section.h"

namespace kr {

/// Fields and files to post. A form with a file is sent as a multipart body, any other URL-encoded.
class WebForm final : public Extends<WebForm> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Networking.WebForm", Module::Engine);
  using Sections = ListRef<Ref<IFormSection>>;

  void AddField(const String& name, const String& value);
  /// Without a file name the field's name serves; without a type, that of plain bytes.
  void AddFile(const String& name, const Array<uint8_t>& data, const String& fileName,
               const String& contentType);

  /// The form's own list, in the order of adding.
  const Sections& sections() const { return sections_; }
  bool hasFiles() const;
  /// "name=value&name=value".
  std::string UrlEncoded() const;

 private:
  Sections sections_ = New<List<Ref<IFormSection>>>();
};

}  // namespace kr
