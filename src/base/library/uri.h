#pragma once

#include <optional>

#include "base/exception.h"

namespace kr {

enum class UriKind { RelativeOrAbsolute, Absolute, Relative };
enum class UriPartial { Scheme, Authority, Path, Query };
enum class UriHostNameType { Unknown, Basic, Dns, IPv4, IPv6 };
enum class UriFormat { UriEscaped = 1, Unescaped, SafeUnescaped };

enum class UriComponents {
  Scheme = 1,
  UserInfo = 2,
  Host = 4,
  Port = 8,  ///< Only one that is not the scheme's own.
  Path = 16,
  Query = 32,
  Fragment = 64,
  StrongPort = 128,
  KeepDelimiter = 1 << 30,  ///< Of a component that is asked for alone.
  SchemeAndServer = Scheme | Host | Port,
  PathAndQuery = Path | Query,
  HttpRequestUrl = SchemeAndServer | PathAndQuery,
  AbsoluteUri = HttpRequestUrl | UserInfo | Fragment,
  HostAndPort = Host | StrongPort,
  StrongAuthority = UserInfo | HostAndPort,
};

constexpr UriComponents operator|(UriComponents left, UriComponents right) {
  return UriComponents(int(left) | int(right));
}

/// The odd values ignore case. All compare by code unit.
enum class StringComparison {
  CurrentCulture,
  CurrentCultureIgnoreCase,
  InvariantCulture,
  InvariantCultureIgnoreCase,
  Ordinal,
  OrdinalIgnoreCase,
};

// clang-format off
constexpr TypeDecl DeclareType(UriKind) { return DeclareEnum("System.UriKind", Module::System); }
constexpr TypeDecl DeclareType(UriPartial) { return DeclareEnum("System.UriPartial", Module::System); }
constexpr TypeDecl DeclareType(UriHostNameType) { return DeclareEnum("System.UriHostNameType", Module::System); }
constexpr TypeDecl DeclareType(UriFormat) { return DeclareEnum("System.UriFormat", Module::System); }
constexpr TypeDecl DeclareType(UriComponents) { return DeclareEnum("System.UriComponents", Module::System, 134); }
constexpr TypeDecl DeclareType(StringComparison) { return DeclareEnum("System.StringComparison", Module::Core); }
// clang-format on

using UriFormatException = ExceptionKind<"System.UriFormatException", FormatException>;

/// A resource identifier. An absolute one is kept in normal form; a relative one is only its text,
/// and throws when asked for a component.
class Uri final : public Extends<Uri> {
 public:
  static constexpr TypeDecl kType = DeclareClass("System.Uri", Module::System);

  /// Throws for a text that is not of that kind. Asked for an absolute one, it takes a path from
  /// the root as a file.
  explicit Uri(const String& text, UriKind kind = UriKind::Absolute);
  Uri(const Ref<Uri>& base, const String& reference);

  static bool IsSchemeName(const String& name);
  static UriHostNameType CheckHostName(const String& name);
  /// Null comes first.
  static int Compare(const Ref<Uri>& left, const Ref<Uri>& right, UriComponents components,
                     UriFormat format, StringComparison comparison);

  const String& originalString() const { return original_; }
  bool isAbsolute() const { return parts_.has_value(); }
  /// Whether the original needed no escaping and no guessing.
  bool IsWellFormed() const;

  String GetComponents(UriComponents components, UriFormat format = UriFormat::UriEscaped) const;
  String GetLeftPart(UriPartial last) const;
  /// The path, cut after each slash.
  std::vector<String> segments() const;
  String localPath() const;
  /// Without the brackets of an IPv6 address.
  String dnsSafeHost() const;
  UriHostNameType hostNameType() const;
  /// -1 if neither the text nor the scheme names one.
  int port() const { return parts().port; }
  bool isDefaultPort() const;
  bool isFile() const { return parts().scheme == "file"; }
  /// A file on another machine.
  bool isUnc() const { return isFile() && !parts().host.empty(); }
  bool isLoopback() const;

  /// The reference that leads from here to `target`; `target` itself if it is on another server.
  Ref<Uri> MakeRelative(const Ref<Uri>& target) const;
  /// Whether `other` lies in this one's folder or below.
  bool IsBaseOf(const Ref<Uri>& other) const;

  String ToString() const override;
  /// User and fragment do not count.
  bool Equals(const Object* other) const override;
  int GetHashCode() const override { return HashValue(identity()); }

 private:
  /// All escaped, except for the host. Query and fragment begin with their delimiters.
  struct Parts {
    std::string scheme, userInfo, host, path, query, fragment;
    int port = -1;
    bool hasAuthority = false;
  };

  /// Resolves against `base` if that is not empty.
  static Parts Parse(const std::string& text, const std::string& base = {});
  const Parts& parts() const;
  String identity() const;

  String original_;
  std::optional<Parts> parts_;
};

}  // namespace kr
