#pragma once

#include "base/string.h"

// Percent-encoding, on the bytes of UTF-8. A function that takes a `String` throws for null.

namespace kr::uri {

bool IsHexDigit(char16_t unit);
/// Throws for anything but a hexadecimal digit.
int FromHex(char16_t digit);

/// Leaves only letters, digits and "-._~" as they are.
String EscapeData(const String& text);
/// Also leaves the characters that delimit the parts of an identifier.
String EscapeIdentifier(const String& text);
/// Also leaves the escapes that are there already.
std::string EscapeIllegal(std::string_view text);

/// Escapes of the characters in `kept` stay.
std::string Unescape(std::string_view text, std::string_view kept = {});

/// Throws for a unit above 255.
String HexEscape(char16_t unit);
/// Whether an escape starts at that 16-bit unit.
bool IsHexEncoding(const String& text, int index);
/// The character or the escape at `index`, which moves past it.
char16_t HexUnescape(const String& text, int& index);

/// A host name with each label beyond ASCII in its "xn--" form.
std::string ToAsciiHost(std::string_view host);

}  // namespace kr::uri
