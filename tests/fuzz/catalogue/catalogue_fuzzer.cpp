// A downloaded catalogue or list may be any text at all. Reading one either gives a record or
// throws the invalid-data exception; whatever it gives must write back and read again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/core/catalogue/asset_list.h"
#include "framework/core/catalogue/catalogue_json.h"

namespace kr {
namespace {

template <class Record>
void Check(Ref<Record> (*read)(std::string_view), std::string_view text) {
  Ref<Record> record;
  try {
    record = read(text);
  } catch (const InvalidDataException&) {
    return;
  }
  if (record == nullptr) return;
  // What was read is ours now: writing it must give text that reads back.
  const std::string again = CatalogueJson::Write(*record);
  read(again);
}

}  // namespace
}  // namespace kr

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  kr::Check<kr::AssetConfig>(&kr::CatalogueJson::ReadConfig, text);
  kr::Check<kr::AssetList>(&kr::CatalogueJson::ReadList, text);
  return 0;
}
