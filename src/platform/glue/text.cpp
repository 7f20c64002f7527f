#include "platform/glue/text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace kr::glue {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;

bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

char32_t DecodeUtf16(const mono_unichar2*& next, const mono_unichar2* end) {
  const char32_t first = *next++;
  if (!IsHighSurrogate(first) || next == end || !IsLowSurrogate(*next)) return first;
  return kFirstSupplementary + ((first - 0xD800) << 10) + (*next++ - 0xDC00);
}

char* EncodeUtf8(char32_t point, char* out) {
  constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  const int trailing = (point >= 0x80) + (point >= 0x800) + (point >= kFirstSupplementary);
  *out++ = static_cast<char>(kLeadBits[trailing] | (point >> (6 * trailing)));
  for (int i = trailing - 1; i >= 0; --i)
    *out++ = static_cast<char>(0x80 | ((point >> (6 * i)) & 0x3F));
  return out;
}

/// Never reads past the terminator, which is not a continuation byte.
char32_t DecodeUtf8(const char*& next) {
  const auto lead = static_cast<unsigned char>(*next++);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;

  const int trailing = 1 + (lead >= 0xE0) + (lead >= 0xF0);
  char32_t point = lead & (0x3F >> trailing);
  for (int i = 0; i < trailing; ++i) {
    if ((*next & 0xC0) != 0x80) return kReplacement;
    point = (point << 6) | (*next++ & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstSupplementary};
  const bool valid = point >= kSmallest[trailing] && point <= 0x10FFFF;
  return valid ? point : kReplacement;
}

std::u16string ToUtf16(const char* text) {
  std::u16string units;
  while (*text) {
    const char32_t point = DecodeUtf8(text);
    if (point < kFirstSupplementary) {
      units.push_back(static_cast<char16_t>(point));
    } else {
      units.push_back(static_cast<char16_t>(0xD800 + ((point - kFirstSupplementary) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
    }
  }
  return units;
}

template <class Unit>
bool IsAscii(const Unit* units, size_t length) {
  Unit bits = 0;
  for (size_t i = 0; i < length; ++i) bits |= units[i];
  return (bits & ~0x7F) == 0;
}

}  // namespace

char* ToUtf8(MonoString* text) {
  if (!text) return nullptr;
  const mono_unichar2* next = mono_string_chars(text);
  const size_t length = mono_string_length(text);
  const mono_unichar2* const end = next + length;
  const bool ascii = IsAscii(next, length);

  char* const result = As<char>(std::malloc((ascii ? length : 3 * length) + 1));
  if (!result) return nullptr;
  char* out = result;
  if (ascii) {
    out = std::copy(next, end, out);
  } else {
    while (next != end) out = EncodeUtf8(DecodeUtf16(next, end), out);
  }
  *out = '\0';
  return result;
}

char* MallocCopy(std::string_view text) {
  return strndup(text.data(), text.size());
}

MonoString* FromUtf8(MonoDomain* domain, const char* text) {
  if (!text) return nullptr;
  const size_t length = std::strlen(text);
  if (!IsAscii(text, length)) {
    const std::u16string units = ToUtf16(text);
    return mono_string_new_utf16(domain, reinterpret_cast<const mono_unichar2*>(units.data()),
                                 static_cast<int32_t>(units.size()));
  }
  MonoString* result = mono_string_new_size(domain, static_cast<int32_t>(length));
  if (result) std::copy_n(text, length, mono_string_chars(result));
  return result;
}

std::string FullName(MonoClass* scriptClass) {
  const std::string name = mono_class_get_name(scriptClass);
  if (MonoClass* outer = mono_class_get_nesting_type(scriptClass))
    return FullName(outer) + "/" + name;
  const std::string nameSpace = mono_class_get_namespace(scriptClass);
  return nameSpace.empty() ? name : nameSpace + "." + name;
}

}  // namespace kr::glue
