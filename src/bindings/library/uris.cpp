#include "base/library/uri.h"
#include "base/library/uri_escaping.h"
#include "bindings/wrap/rows.h"

namespace kr {

namespace {

using Text = const String&;
using Address = const Ref<Uri>&;

/// Null where the arguments make no identifier.
template <class... Args>
Ref<Uri> TryNew(const Args&... args) {
  try {
    return New<Uri>(args...);
  } catch (const UriFormatException&) {
    return nullptr;
  }
}

bool TryResolve(Address base, Text reference, Out<Ref<Uri>> result) {
  result = base && base->isAbsolute() && !reference.isNull() ? TryNew(base, reference) : nullptr;
  return bool(*result);
}

template <UriComponents Components>
String Component(Uri& self) {
  return self.GetComponents(Components);
}

template <FixedName Value>
String Constant() {
  return std::string_view(Value);
}

void DescribeMethods(Wrap<Uri>& w) {
  w.Static<&Uri::CheckHostName>("CheckHostName(name)");
  w.Method<&Uri::GetLeftPart>("GetLeftPart(last)");
  w.Static<&uri::HexEscape>("HexEscape(unit)");
  w.Static<&uri::HexUnescape>("HexUnescape(text, index)");
  w.Static<&uri::IsHexEncoding>("IsHexEncoding(text, index)");
  w.Static<&Uri::IsSchemeName>("CheckSchemeName(name)");
  w.Static<&uri::IsHexDigit>("IsHexDigit(unit)");
  w.Static<&uri::FromHex>("FromHex(digit)");
  w.Method<&Uri::GetHashCode>("GetHashCode");
  w.Method<&Uri::ToString>("ToString");
  w.Method("Equals(other)",
           [](Uri& self, const Ref<Object>& other) { return self.Equals(other.get()); });
  w.Method<&Uri::MakeRelative>("MakeRelativeUri(target)");
  w.Static("TryCreate(text, kind, result)", [](Text text, UriKind kind, Out<Ref<Uri>> result) {
    result = text.isNull() ? nullptr : TryNew(text, kind);
    return bool(*result);
  });
  w.Static<&TryResolve>("TryCreate(baseUri, reference, result)");
  w.Static("TryCreate(baseUri, reference, result)",
           [](Address base, Address reference, Out<Ref<Uri>> result) {
             return TryResolve(base, reference ? reference->originalString() : nullptr, result);
           });
  w.Method<&Uri::GetComponents>("GetComponents(components, format)");
  w.Static<&Uri::Compare>("Compare(left, right, components, format, comparison)");
  w.Method<&Uri::IsWellFormed>("IsWellFormedOriginalString");
  w.Static("IsWellFormedUriString(text, kind)", [](Text text, UriKind kind) {
    const Ref<Uri> uri = text.isNull() ? nullptr : TryNew(text, kind);
    return uri && uri->IsWellFormed();
  });
  w.Static("UnescapeDataString(text)",
           [](Text text) { return String(uri::Unescape(text.value())); });
  w.Static<&uri::EscapeIdentifier>("EscapeUriString(text)");
  w.Static<&uri::EscapeData>("EscapeDataString(text)");
  w.Method<&Uri::IsBaseOf>("IsBaseOf(other)");
}

void DescribeProperties(Wrap<Uri>& w) {
  using C = UriComponents;
  w.Property<&Component<C::Path | C::KeepDelimiter>>("AbsolutePath");
  w.Property<&Component<C::AbsoluteUri>>("AbsoluteUri");
  w.Property<&Uri::localPath>("LocalPath");
  w.Property<&Component<C::Host | C::Port>>("Authority");
  w.Property<&Uri::hostNameType>("HostNameType");
  w.Property<&Uri::isDefaultPort>("IsDefaultPort");
  w.Property<&Uri::isFile>("IsFile");
  w.Property<&Uri::isLoopback>("IsLoopback");
  w.Property<&Component<C::PathAndQuery>>("PathAndQuery");
  w.Property("Segments", [](Uri& self) { return Array<String>::Of(self.segments()); });
  w.Property<&Uri::isUnc>("IsUnc");
  w.Property<&Component<C::Host>>("Host");
  w.Property<&Uri::port>("Port");
  w.Property<&Component<C::Query | C::KeepDelimiter>>("Query");
  w.Property<&Component<C::Fragment | C::KeepDelimiter>>("Fragment");
  w.Property<&Component<C::Scheme>>("Scheme");
  w.Property<&Uri::originalString>("OriginalString");
  w.Property<&Uri::dnsSafeHost>("DnsSafeHost");
  w.Property("IdnHost", [](Uri& self) { return String(uri::ToAsciiHost(self.dnsSafeHost())); });
  w.Property<&Uri::isAbsolute>("IsAbsoluteUri");
  w.Property("UserEscaped", [](Uri&) { return false; });  // No constructor takes a text as escaped.
  w.Property<&Component<C::UserInfo>>("UserInfo");
}

void Describe(Wrap<Uri>& w) {
  w.Constructor<Text>("(uriString)", 150661521);
  w.Constructor<Text, UriKind>("(uriString, uriKind)");
  w.Constructor<Address, Text>("(baseUri, relativeUri)");
  w.Constructor("(baseUri, other)",
                [](Address base, Uri& other) { return New<Uri>(base, other.originalString()); });
  DescribeMethods(w);
  w.Operator("op_Equality(left, right)",
             [](Address left, Address right) { return ValuesEqual(left, right); });
  w.Operator("op_Inequality(left, right)",
             [](Address left, Address right) { return !ValuesEqual(left, right); });
  DescribeProperties(w);
  w.ReadOnlyField<&Constant<"file">>("UriSchemeFile");
  w.ReadOnlyField<&Constant<"ftp">>("UriSchemeFtp");
  w.ReadOnlyField<&Constant<"gopher">>("UriSchemeGopher");
  w.ReadOnlyField<&Constant<"http">>("UriSchemeHttp");
  w.ReadOnlyField<&Constant<"https">>("UriSchemeHttps");
  w.ReadOnlyField<&Constant<"mailto">>("UriSchemeMailto");
  w.ReadOnlyField<&Constant<"news">>("UriSchemeNews");
  w.ReadOnlyField<&Constant<"nntp">>("UriSchemeNntp");
  w.ReadOnlyField<&Constant<"net.tcp">>("UriSchemeNetTcp");
  w.ReadOnlyField<&Constant<"net.pipe">>("UriSchemeNetPipe");
  w.ReadOnlyField<&Constant<"://">>("SchemeDelimiter");
}

}  // namespace

void AddUriRows(Rows& rows) {
  rows.Add<Uri>(Describe);
}

}  // namespace kr
