// Scripts and asset records hand the engine's JSON reader any text at all. Reading it either gives
// a document or throws the invalid-data exception, and every accessor of every value either
// answers or throws the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/exception.h"
#include "platform/engine/assets/json.h"

namespace kr {
namespace {

template <class Accessor>
void Try(Accessor accessor) {
  try {
    accessor();
  } catch (const InvalidDataException&) {
  }
}

void Walk(const Json& value) {
  Try([&] { value.AsBool(true); });
  Try([&] { value.AsInt(); });
  Try([&] { value.AsInt64(); });
  Try([&] { value.AsUInt64(); });
  Try([&] { value.AsFloat(); });
  Try([&] { value.AsDouble(); });
  Try([&] { value["name"].AsText(); });
  Try([&] {
    // Text that was read must quote into JSON that reads back the same.
    const std::string_view text = value.AsText();
    if (JsonDocument(QuoteJson(text)).root().AsText() != text) __builtin_trap();
  });
  Try([&] {
    for (const Json& item : value.items()) Walk(item);
  });
  Try([&] {
    for (const auto& [key, member] : value.members()) {
      // A repeated key finds its first value, so only its presence is certain.
      if (value[key].isNull() && !member.isNull()) __builtin_trap();
      Walk(member);
    }
  });
}

}  // namespace
}  // namespace kr

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const kr::JsonDocument document(text);
    kr::Walk(document.root());
  } catch (const kr::InvalidDataException&) {
  }
  return 0;
}
