#pragma once

#include <string>
#include <string_view>

namespace kr {

/// Percent-encoding.
struct UrlText {
  /// Makes any text fit to be one value inside an address or a form.
  static std::string Escape(std::string_view text);
  static std::string Unescape(std::string_view text);
  /// Adds "name=value", both escaped, to a URL-encoded form, after a "&" unless it is the first.
  static void AppendField(std::string& form, std::string_view name, std::string_view value);

  /// Escapes only what no address may hold: blanks, control characters and what is not ASCII.
  static std::string WithoutForbiddenCharacters(std::string_view url);
};

}  // namespace kr
