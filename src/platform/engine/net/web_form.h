#pragma once

#include <string_view>

#include "base/dictionary.h"
#include "base/list.h"
#include "platform/engine/net/form_section.h"

namespace kr {

/// Fields and files to post. A form with a file is sent as a multipart body, any other URL-encoded.
class WebForm final : public Extends<WebForm> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Networking.WebForm", Module::Engine);
  using Sections = ListRef<Ref<IFormSection>>;

  void AddField(const String& name, const String& value);
  void AddField(const String& name, int value);
  /// Without a file name the field's name serves; without a type, that of plain bytes.
  void AddFile(const String& name, const Array<uint8_t>& data, const String& fileName,
               const String& contentType);

  /// The form's own list, in the order of adding.
  const Sections& sections() const { return sections_; }
  bool hasFiles() const;
  /// "name=value&name=value".
  std::string UrlEncoded() const;

  /// What a post of the form sends: a multipart body with the form's own boundary if it has a
  /// file, else the encoded fields; and the type of that body.
  Array<uint8_t> data();
  DictionaryRef<String, String> headers();

  /// The sections as a multipart body. The boundary is 1 to 70 letters, digits and "'()+_,-./:=?";
  /// names may not hold line breaks, and their quotes are escaped.
  static std::string Multipart(const Sections& sections, std::string_view boundary);
  /// 40 random letters and digits.
  static std::string GenerateBoundary();

  /// The types of the two bodies, as a "Content-Type" header gives them.
  static constexpr std::string_view kUrlEncodedType = "application/x-www-form-urlencoded";
  static std::string MultipartType(std::string_view boundary);

 private:
  const std::string& boundary();

  Sections sections_ = New<List<Ref<IFormSection>>>();
  std::string boundary_;
};

}  // namespace kr
