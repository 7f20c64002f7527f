// The package's offset table, which places bundles inside fragment files. A malformed one throws
// the format, invalid-data or end-of-stream exception. A table that reads must give every bundle a
// fragment that it lists, or refuse the look-up with the index exception.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/exception.h"
#include "framework/core/bundle_mode/default_offset_mapper.h"

namespace kr {
namespace {

Ref<DefaultOffsetMapper> Read(std::string_view bytes) {
  try {
    return DefaultOffsetMapper::FromFile(nullptr, bytes);
  } catch (const FormatException&) {
  } catch (const InvalidDataException&) {
  } catch (const EndOfStreamException&) {
  }
  return nullptr;
}

}  // namespace
}  // namespace kr

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const kr::Ref<kr::DefaultOffsetMapper> mapper = kr::Read(bytes);
  if (mapper == nullptr) return 0;
  // The names are not known from outside; these are the ones our own tables and seeds use.
  for (const std::string& name : {std::string(), std::string("Bundles/a.ab"),
                                  std::string("Bundles/b.ab"), std::string("Bundles/ui.ab")}) {
    try {
      mapper->GetFileInfo(name);
    } catch (const kr::IndexOutOfRangeException&) {
    }
  }
  return 0;
}
