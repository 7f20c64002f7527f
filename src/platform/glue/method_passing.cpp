#include "platform/glue/method_passing.h"

#include <mono/metadata/image.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/metadata.h>
#include <mono/metadata/row-indexes.h>
#include <mono/metadata/tokentype.h>

#include <cstdint>
#include <vector>

namespace kr::glue {
namespace {

// The element types of signatures that this reader needs to tell apart.
constexpr uint8_t kVoid = 0x01;
constexpr uint8_t kLastPrimitive = 0x0e;  // From 0x02, booleans to strings.
constexpr uint8_t kPointer = 0x0f;
constexpr uint8_t kByReference = 0x10;
constexpr uint8_t kValueType = 0x11;
constexpr uint8_t kClass = 0x12;
constexpr uint8_t kTypeVariable = 0x13;
constexpr uint8_t kArray = 0x14;
constexpr uint8_t kGenericInstance = 0x15;
constexpr uint8_t kTypedReference = 0x16;
constexpr uint8_t kNativeInteger = 0x18;
constexpr uint8_t kNativeUnsigned = 0x19;
constexpr uint8_t kFunctionPointer = 0x1b;
constexpr uint8_t kObject = 0x1c;
constexpr uint8_t kVector = 0x1d;
constexpr uint8_t kMethodVariable = 0x1e;
constexpr uint8_t kRequiredModifier = 0x1f;
constexpr uint8_t kOptionalModifier = 0x20;
constexpr uint8_t kSentinel = 0x41;
constexpr uint8_t kPinned = 0x45;
constexpr uint8_t kGenericMethod = 0x10;
constexpr uint16_t kOutParameter = 0x0002;
constexpr int kMaxDepth = 32;

/// A signature blob, read with every step checked against its end: the assembly is the scripts'.
class SignatureReader {
 public:
  SignatureReader(const char* at, uint32_t size)
      : at_(reinterpret_cast<const uint8_t*>(at)), end_(at_ + size) {}

  /// Reads what stands before the parameters, and gives their number.
  std::optional<uint32_t> Header() {
    uint8_t flags = 0;
    uint32_t ignored = 0, count = 0;
    if (!Byte(flags) || ((flags & kGenericMethod) && !Number(ignored)) || !Number(count) ||
        !Type(0))
      return std::nullopt;
    return count;
  }

  /// Reads one parameter; whether it is by reference.
  std::optional<bool> Parameter() {
    if (!Modifiers()) return std::nullopt;
    if (at_ != end_ && *at_ == kSentinel) ++at_;
    const bool byReference = at_ != end_ && *at_ == kByReference;
    if (!Type(0)) return std::nullopt;
    return byReference;
  }

 private:
  bool Byte(uint8_t& byte) {
    if (at_ == end_) return false;
    byte = *at_++;
    return true;
  }

  /// A compressed number, of one, two or four bytes.
  bool Number(uint32_t& value) {
    uint8_t first = 0;
    if (!Byte(first)) return false;
    const int more = (first & 0x80) == 0 ? 0 : (first & 0xc0) == 0x80 ? 1 : 3;
    if ((first & 0xe0) == 0xe0 || end_ - at_ < more) return false;
    value = more == 0 ? first : first & (more == 1 ? 0x3f : 0x1f);
    for (int i = 0; i < more; ++i) value = value << 8 | *at_++;
    return true;
  }

  bool Numbers(uint32_t count) {
    uint32_t ignored = 0;
    for (uint32_t i = 0; i < count; ++i) {
      if (!Number(ignored)) return false;
    }
    return true;
  }

  bool Modifiers() {
    uint32_t token = 0;
    while (at_ != end_ && (*at_ == kRequiredModifier || *at_ == kOptionalModifier)) {
      ++at_;
      if (!Number(token)) return false;
    }
    return true;
  }

  bool Type(int depth) {
    uint8_t element = 0;
    uint32_t value = 0;
    if (depth > kMaxDepth || !Modifiers() || !Byte(element)) return false;
    if (element <= kLastPrimitive) return element >= kVoid;
    switch (element) {
      case kTypedReference:
      case kNativeInteger:
      case kNativeUnsigned:
      case kObject:
        return true;
      case kValueType:
      case kClass:
      case kTypeVariable:
      case kMethodVariable:
        return Number(value);
      case kPointer:
      case kByReference:
      case kVector:
      case kPinned:
        return Type(depth + 1);
      case kArray: {
        uint32_t sizes = 0, bounds = 0;
        return Type(depth + 1) && Number(value) && Number(sizes) && Numbers(sizes) &&
               Number(bounds) && Numbers(bounds);
      }
      case kGenericInstance: {
        uint8_t kind = 0;
        uint32_t count = 0;
        if (!Byte(kind) || !Number(value) || !Number(count)) return false;
        for (uint32_t i = 0; i < count; ++i) {
          if (!Type(depth + 1)) return false;
        }
        return kind == kClass || kind == kValueType;
      }
      case kFunctionPointer: {
        const std::optional<uint32_t> count = Header();
        for (uint32_t i = 0; count && i < *count; ++i) {
          if (!Parameter()) return false;
        }
        return count.has_value();
      }
      default:
        return false;
    }
  }

  const uint8_t* at_;
  const uint8_t* end_;
};

/// The parameters that the Param table marks out, by their place.
std::vector<bool> OutParameters(MonoImage* image, uint32_t methodRow, uint32_t count) {
  std::vector<bool> out(count);
  const MonoTableInfo* methods = mono_image_get_table_info(image, MONO_TABLE_METHOD);
  const MonoTableInfo* parameters = mono_image_get_table_info(image, MONO_TABLE_PARAM);
  const auto rows = static_cast<uint32_t>(mono_table_info_get_rows(parameters));
  const uint32_t first = mono_metadata_decode_row_col(methods, methodRow, MONO_METHOD_PARAMLIST);
  const uint32_t last =
      methodRow + 1 < static_cast<uint32_t>(mono_table_info_get_rows(methods))
          ? mono_metadata_decode_row_col(methods, methodRow + 1, MONO_METHOD_PARAMLIST)
          : rows + 1;
  for (uint32_t row = first; row < last && row <= rows; ++row) {
    const uint32_t place = mono_metadata_decode_row_col(parameters, row - 1, MONO_PARAM_SEQUENCE);
    const uint32_t flags = mono_metadata_decode_row_col(parameters, row - 1, MONO_PARAM_FLAGS);
    if (place >= 1 && place <= count) out[place - 1] = (flags & kOutParameter) != 0;
  }
  return out;
}

}  // namespace

std::optional<std::string> DeclaredPassing(MonoMethod* method) {
  const uint32_t token = mono_method_get_token(method);
  MonoImage* image = mono_class_get_image(mono_method_get_class(method));
  const MonoTableInfo* methods = mono_image_get_table_info(image, MONO_TABLE_METHOD);
  const uint32_t row = mono_metadata_token_index(token);
  if (mono_metadata_token_table(token) != MONO_TABLE_METHOD || row == 0 ||
      row > static_cast<uint32_t>(mono_table_info_get_rows(methods)))
    return std::nullopt;

  const char* blob = mono_metadata_blob_heap(
      image, mono_metadata_decode_row_col(methods, row - 1, MONO_METHOD_SIGNATURE));
  const uint32_t size = mono_metadata_decode_blob_size(blob, &blob);
  SignatureReader reader(blob, size);
  const std::optional<uint32_t> count = reader.Header();
  if (!count) return std::nullopt;
  std::string letters;
  for (uint32_t place = 0; place < *count; ++place) {
    const std::optional<bool> byReference = reader.Parameter();
    if (!byReference) return std::nullopt;
    letters.push_back(*byReference ? 'r' : 'v');
  }
  // Most calls take nothing by reference, and need not look further.
  if (letters.find('r') == std::string::npos) return letters;
  const std::vector<bool> out = OutParameters(image, row - 1, *count);
  for (uint32_t place = 0; place < *count; ++place) {
    if (letters[place] == 'r' && out[place]) letters[place] = 'o';
  }
  return letters;
}

}  // namespace kr::glue
