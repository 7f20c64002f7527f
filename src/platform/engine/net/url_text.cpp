/*
 * Percent-encodes and decodes text, mostly through libcurl. Own takes charge of each string the
 * library allocates and turns a null into an exception, so its callers need no check.
 */
#include "platform/engine/net/url_text.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

#include "base/exception.h"

namespace kr {
namespace {

using LibraryText = std::unique_ptr<char, void (*)(void*)>;

LibraryText Own(char* text) {
  if (!text) throw ArgumentException("The text is too long for an address.");
  return {text, &curl_free};
}

}  // namespace

// To the library, a length of 0 means a terminated text.
std::string UrlText::Escape(std::string_view text) {
  if (text.empty()) return {};
  return Own(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))).get();
}

void UrlText::AppendField(std::string& form, std::string_view name, std::string_view value) {
  if (!form.empty()) form += '&';
  form += Escape(name) + '=' + Escape(value);
}

std::string UrlText::Unescape(std::string_view text) {
  if (text.empty()) return {};
  int length = 0;
  const LibraryText plain =
      Own(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length));
  // The stated length keeps decoded zero bytes, as from "%00", inside the result.
  return {plain.get(), static_cast<size_t>(length)};
}

std::string UrlText::WithoutForbiddenCharacters(std::string_view url) {
  std::string escaped;
  for (const uint8_t byte : url) {
    // "a b" becomes "a%20b". A "%" passes unchanged, so an address that is already escaped is not
    // escaped twice.
    const bool allowed = byte > ' ' && byte < 0x7F;
    escaped += allowed ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

}  // namespace kr
