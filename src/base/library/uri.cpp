/*
 * Turns a text into normalised, escaped parts and builds the answers of an absolute URI from them.
 * Tidied first rewrites loose input for the strict grammar, uriparser splits and normalises it,
 * and Parse copies the pieces into Parts and checks host and port. A relative URI keeps parts_
 * empty, so parts() throws for it and isAbsolute() tells the two apart. GetComponents joins parts
 * back into text; for absolute URIs, equality, ordering and the base test compare its results.
 */
#include "base/library/uri.h"

#include <arpa/inet.h>
#include <uriparser/Uri.h>

#include <algorithm>
#include <map>

#include "base/checks.h"
#include "base/library/scanner.h"
#include "base/library/uri_escaping.h"

namespace kr {

namespace {

constexpr size_t kLongestText = 65'519;
constexpr size_t kLongestHost = 255;

[[noreturn]] void ThrowMalformed(std::string_view text) {
  throw UriFormatException("The text is not a valid URI: " + std::string(text.substr(0, 200)));
}

int DefaultPort(std::string_view scheme) {
  static const std::map<std::string_view, int> kPorts = {
      {"ftp", 21},    {"gopher", 70}, {"http", 80},  {"https", 443},
      {"ldap", 389},  {"mailto", 25}, {"nntp", 119}, {"net.tcp", 808},
      {"telnet", 23}, {"ws", 80},     {"wss", 443}};
  const auto found = kPorts.find(scheme);
  return found == kPorts.end() ? -1 : found->second;
}

std::string Lowered(std::string text) {
  for (char& c : text) c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
  return text;
}

// The part before the first colon decides: "a/b:c" has no scheme, while "localhost:80" has the
// scheme "localhost".
bool HasScheme(std::string_view text) {
  const size_t colon = text.find(':');
  return colon != text.npos && Uri::IsSchemeName(text.substr(0, colon));
}

/// What people write, made fit for the strict grammar.
std::string Tidied(std::string_view text) {
  std::string tidy(Scanner::Trimmed(text).rest());
  // Backslashes turn into slashes only up to the query or fragment; in "http:\\a\b?c\d" the last
  // one becomes %5C instead.
  const size_t pathEnd = std::min(tidy.find_first_of("?#"), tidy.size());
  std::replace(tidy.begin(), tidy.begin() + ptrdiff_t(pathEnd), '\\', '/');
  tidy = uri::EscapeIllegal(tidy);

  // Brackets are legal only around a host, and a number sign only once.
  const size_t slashes = tidy.find("//");
  const size_t hostEnd = slashes == tidy.npos ? 0 : tidy.find_first_of("/?#", slashes + 2);
  const size_t fragment = tidy.find('#');
  std::string strict;
  for (size_t i = 0; i < tidy.size(); ++i) {
    const char c = tidy[i];
    const bool isStray = ((c == '[' || c == ']') && i >= hostEnd) || (c == '#' && i > fragment);
    strict += isStray ? uri::HexEscape(c).text() : std::string(1, c);
  }
  return strict;
}

/// Points into the texts that it was parsed from.
struct Syntax : UriUriA {
  explicit Syntax(const std::string& text) : UriUriA() {
    if (uriParseSingleUriA(this, text.c_str(), nullptr) != URI_SUCCESS) ThrowMalformed(text);
  }
  Syntax(const Syntax& reference, const Syntax& base) : UriUriA() {
    if (uriAddBaseUriA(this, &reference, &base) != URI_SUCCESS) ThrowMalformed({});
  }
  Syntax(const Syntax&) = delete;
  Syntax& operator=(const Syntax&) = delete;
  ~Syntax() { uriFreeUriMembersA(this); }
};

// A null range means an absent part and yields nothing, not even the delimiter; a query that is
// present but empty still yields "?".
std::string Text(UriTextRangeA range, const char* delimiter = "") {
  return range.first ? delimiter + std::string(range.first, range.afterLast) : "";
}

std::string_view FolderOf(std::string_view path) {
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

Uri::Uri(const String& text, UriKind kind) : original_(text) {
  if (text.isNull()) ThrowArgumentNull("text");
  if (unsigned(kind) > unsigned(UriKind::Relative)) throw ArgumentException("Unknown kind of URI.");
  if (text.text().size() > kLongestText) ThrowMalformed(text);
  const std::string tidy = Tidied(text);
  if (HasScheme(tidy)) {
    if (kind == UriKind::Relative) ThrowMalformed(text);
    parts_ = Parse(tidy);
  } else if (kind == UriKind::Absolute) {
    if (!tidy.starts_with('/')) ThrowMalformed(text);
    parts_ = Parse((tidy.starts_with("//") ? "file:" : "file://") + tidy);
  }
}

Uri::Uri(const Ref<Uri>& base, const String& reference) {
  if (!base) ThrowArgumentNull("base");
  if (reference.text().size() > kLongestText) ThrowMalformed(reference);
  const std::string tidy = Tidied(reference);
  // An empty reference takes the base's parts whole, fragment included. Otherwise the base is
  // tidied again, because its host is stored unescaped and the strict grammar takes no raw
  // non-ASCII bytes.
  parts_ = tidy.empty() ? base->parts()
                        : Parse(tidy, Tidied(base->GetComponents(UriComponents::AbsoluteUri)));
  original_ = GetComponents(UriComponents::AbsoluteUri);
}

Uri::Parts Uri::Parse(const std::string& text, const std::string& base) {
  // The temporaries end with this statement, but the ranges point into `text` and `base`, which
  // outlive `syntax`.
  Syntax syntax = base.empty() ? Syntax(text) : Syntax(Syntax(text), Syntax(base));
  if (uriNormalizeSyntaxA(&syntax) != URI_SUCCESS) ThrowMalformed(text);

  Parts parts;
  parts.scheme = Text(syntax.scheme);
  parts.hasAuthority = syntax.hostText.first;
  parts.userInfo = Text(syntax.userInfo);
  parts.host = Lowered(uri::Unescape(Text(syntax.hostText)));
  if (syntax.hostData.ip6) parts.host = "[" + parts.host + "]";
  for (const UriPathSegmentA* segment = syntax.pathHead; segment; segment = segment->next) {
    if (segment != syntax.pathHead || parts.hasAuthority || syntax.absolutePath) parts.path += '/';
    parts.path += Text(segment->text);
  }
  if (parts.hasAuthority && parts.path.empty()) parts.path = "/";
  parts.query = Text(syntax.query, "?");
  parts.fragment = Text(syntax.fragment, "#");

  // "mailto:a@B" arrives as a bare path and becomes user "a" and host "b". The user is copied out
  // first, since exchange then empties the path.
  if (const size_t at = parts.path.rfind('@'); parts.scheme == "mailto" && at != text.npos) {
    parts.userInfo = parts.path.substr(0, at);
    parts.host = Lowered(std::exchange(parts.path, "").substr(at + 1));
  }

  const std::string portText = Text(syntax.portText);
  const int64_t port = Scanner(portText).Number(18).value_or(DefaultPort(parts.scheme));
  const bool needsHost = !parts.host.empty() || DefaultPort(parts.scheme) >= 0;
  if (port > UINT16_MAX || (needsHost && CheckHostName(parts.host) == UriHostNameType::Unknown))
    ThrowMalformed(text);
  parts.port = int(port);
  return parts;
}

const Uri::Parts& Uri::parts() const {
  if (!parts_) throw InvalidOperationException("A relative URI has no components.");
  return *parts_;
}

bool Uri::IsSchemeName(const String& name) {
  const auto isLegal = [](unsigned char c) {
    return (c < 0x80 && std::isalnum(c)) || c == '+' || c == '-' || c == '.';
  };
  return !name.empty() && std::ranges::all_of(name.text(), isLegal) && std::isalpha(name.text()[0]);
}

UriHostNameType Uri::CheckHostName(const String& name) {
  const std::string& text = name.text();
  // The address parsers would stop at a zero byte, and pass whatever follows it.
  if (text.empty() || text.size() > kLongestHost || text.find('\0') != text.npos)
    return UriHostNameType::Unknown;
  in6_addr address;
  const bool isBracketed = text.starts_with('[') && text.ends_with(']');
  const std::string bare = isBracketed ? text.substr(1, text.size() - 2) : text;
  if (inet_pton(AF_INET6, bare.c_str(), &address) == 1) return UriHostNameType::IPv6;
  if (inet_pton(AF_INET, text.c_str(), &address) == 1) return UriHostNameType::IPv4;

  const auto isLegal = [](unsigned char c) {
    return c >= 0x80 || std::isalnum(c) || c == '-' || c == '_' || c == '.';
  };
  const bool isName = std::ranges::all_of(text, isLegal) && text[0] != '.' && text[0] != '-' &&
                      text.find("..") == text.npos;
  return isName ? UriHostNameType::Dns : UriHostNameType::Unknown;
}

int Uri::Compare(const Ref<Uri>& left, const Ref<Uri>& right, UriComponents components,
                 UriFormat format, StringComparison comparison) {
  if (!left || !right) return int(bool(left)) - int(bool(right));
  if (left->isAbsolute() != right->isAbsolute()) return left->isAbsolute() ? 1 : -1;
  const auto key = [&](const Uri& uri) {
    const String text = uri.isAbsolute() ? uri.GetComponents(components, format) : uri.original_;
    return int(comparison) % 2 ? Lowered(text.text()) : text.text();
  };
  return CompareValues(key(*left).compare(key(*right)), 0);
}

bool Uri::IsWellFormed() const {
  const std::string& text = original_.text();
  return Tidied(text) == text && HasScheme(text) == isAbsolute();
}

String Uri::GetComponents(UriComponents components, UriFormat format) const {
  using enum UriComponents;
  const Parts& p = parts();
  if (format < UriFormat::UriEscaped || format > UriFormat::SafeUnescaped)
    throw ArgumentOutOfRangeException("Unknown format of URI.");
  const auto wants = [&](UriComponents component) { return int(components) & int(component); };
  const auto spell = [&](const std::string& part) {
    if (format == UriFormat::UriEscaped) return part;
    // SafeUnescaped leaves escapes of the listed delimiters alone, so "a%2Fb%20c" becomes "a%2Fb
    // c" and still splits the same way.
    return uri::Unescape(part, format == UriFormat::SafeUnescaped ? "%/?#\\:@&=+;,$" : "");
  };

  // A component that is asked for alone comes without its delimiter.
  std::string text;
  if (wants(Scheme)) text += p.scheme + (components == Scheme ? "" : p.hasAuthority ? "://" : ":");
  if (wants(UserInfo) && !p.userInfo.empty())
    text += spell(p.userInfo) + (components == UserInfo ? "" : "@");
  if (wants(Host)) text += p.host;
  if (p.port >= 0 && (wants(StrongPort) || (wants(Port) && !isDefaultPort())))
    text += (components == Port || components == StrongPort ? "" : ":") + std::to_string(p.port);
  if (wants(Path)) text += spell(p.path);
  if (wants(Query)) text += spell(p.query);
  if (wants(Fragment)) text += spell(p.fragment);
  // Query and fragment are stored with their delimiter, but a path may lack the slash, as in
  // "urn:x". Erasing from an empty text does nothing.
  if (components == Query || components == Fragment ||
      (components == Path && text.starts_with('/')))
    text.erase(0, 1);
  return text;
}

String Uri::GetLeftPart(UriPartial last) const {
  using enum UriComponents;
  constexpr UriComponents kAuthority = SchemeAndServer | UserInfo;
  switch (last) {
    case UriPartial::Scheme:
      return GetComponents(Scheme | KeepDelimiter);
    case UriPartial::Authority:
      return parts().hasAuthority ? GetComponents(kAuthority) : "";
    case UriPartial::Path:
      return GetComponents(kAuthority | Path);
    case UriPartial::Query:
      return GetComponents(kAuthority | PathAndQuery);
  }
  throw ArgumentException("Unknown part of a URI.");
}

std::vector<String> Uri::segments() const {
  std::vector<String> segments;
  for (std::string_view rest = parts().path; !rest.empty();) {
    const size_t length = std::min(rest.find('/'), rest.size() - 1) + 1;
    segments.emplace_back(rest.substr(0, length));
    rest.remove_prefix(length);
  }
  return segments;
}

String Uri::localPath() const {
  std::string path = uri::Unescape(parts().path);
  if (!isUnc()) return path;
  std::ranges::replace(path, '/', '\\');
  return "\\\\" + parts().host + path;
}

String Uri::dnsSafeHost() const {
  const std::string& host = parts().host;
  return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

UriHostNameType Uri::hostNameType() const {
  if (parts().hasAuthority && parts().host.empty()) return UriHostNameType::Basic;
  return CheckHostName(parts().host);
}

bool Uri::isDefaultPort() const {
  return port() == DefaultPort(parts().scheme);
}

bool Uri::isLoopback() const {
  const std::string& host = parts().host;
  // The prefix counts only for an address, since a name such as "127.a" starts alike.
  if (hostNameType() == UriHostNameType::IPv4) return host.starts_with("127.");
  return host == "localhost" || host == "[::1]" || hostNameType() == UriHostNameType::Basic;
}

Ref<Uri> Uri::MakeRelative(const Ref<Uri>& target) const {
  constexpr UriComponents kServer = UriComponents::SchemeAndServer;
  if (GetComponents(kServer) != target->GetComponents(kServer)) return target;

  const std::string_view from = parts().path;
  const Parts& to = target->parts();
  std::string reference;
  if (from != to.path) {
    // From "/a/b/c" to "/a/d" the shared folder is "/a/"; the one slash left in "b/c" gives "../",
    // and the result is "../d". Cutting back to the folder keeps names that merely begin alike,
    // such as "bc" and "bd", whole.
    const auto different = std::ranges::mismatch(from, to.path).in1;
    const size_t shared = FolderOf({from.begin(), different}).size();
    for (auto up = std::ranges::count(from.substr(shared), '/'); up > 0; --up) reference += "../";
    reference += to.path.substr(shared);
    // An empty reference would mean the same document, and one like "x:y" would be read as having
    // a scheme; "./" prevents both.
    if (reference.empty() || HasScheme(reference)) reference.insert(0, "./");
  }
  return New<Uri>(reference + to.query + to.fragment, UriKind::Relative);
}

bool Uri::IsBaseOf(const Ref<Uri>& other) const {
  if (!other) ThrowArgumentNull("other");
  if (!isAbsolute()) return false;
  constexpr UriComponents kPlace = UriComponents::SchemeAndServer | UriComponents::Path;
  // Resolving against this URI first lets a relative `other` be tested too. The final slash of the
  // folder keeps "/ab" from counting as below "/a/".
  const String place = New<Uri>(New<Uri>(*this), other->original_)->GetComponents(kPlace);
  return place.text().starts_with(FolderOf(GetComponents(kPlace)));
}

String Uri::ToString() const {
  if (!isAbsolute()) return original_;
  return GetComponents(UriComponents::AbsoluteUri, UriFormat::SafeUnescaped);
}

String Uri::identity() const {
  // Equals and GetHashCode both use this text, so equal URIs hash alike.
  return isAbsolute() ? GetComponents(UriComponents::HttpRequestUrl) : original_;
}

bool Uri::Equals(const Object* other) const {
  if (!other) return false;
  if (&other->GetType() == &GetType())
    return identity() == static_cast<const Uri*>(other)->identity();
  if (&other->GetType() != &TypeOf<String>()) return false;
  // A string is equal if it parses to a URI with the same identity; one that does not parse is
  // merely unequal.
  try {
    return Equals(New<Uri>(other->ToString(), UriKind::RelativeOrAbsolute).get());
  } catch (const UriFormatException&) {
    return false;
  }
}

}  // namespace kr
