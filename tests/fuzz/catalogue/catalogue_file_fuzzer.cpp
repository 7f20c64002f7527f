// A catalogue file as it is stored or served, and an asset-list file: plain JSON, or a length and
// an LZ4 block. Reading a catalogue gives null for what it cannot read; reading a list throws the
// invalid-data exception, or the end-of-stream one for a file too short to hold its length. What
// reads must write back, in both forms, and read again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/bytes.h"
#include "base/exception.h"
#include "framework/core/catalogue/asset_config_serializer.h"
#include "framework/core/util/memory_stream.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

void CheckConfig(std::string_view bytes, bool compressed) {
  const Ref<AssetConfig> config = AssetConfigSerializer::ReadConfig(bytes, compressed);
  if (config == nullptr) return;
  for (const bool again : {false, true}) {
    MemoryStream stream;
    AssetConfigSerializer::SerializeAssetsConfig(stream, again, config);
    if (AssetConfigSerializer::ReadConfig(stream.bytes(), again) == nullptr) __builtin_trap();
  }
}

void CheckList(std::string_view bytes) {
  Ref<AssetList> list;
  try {
    list = AssetConfigSerializer::DeserializeAssetsList(ToByteArray(bytes), nullptr);
  } catch (const InvalidDataException&) {
    return;
  } catch (const EndOfStreamException&) {
    return;
  }
  MemoryStream stream;
  AssetConfigSerializer::SerializeAssetsList(stream, list);
  AssetConfigSerializer::DeserializeAssetsList(ToByteArray(stream.bytes()), nullptr);
}

}  // namespace
}  // namespace kr

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A refused file is logged with its stack, which would cost more than reading it.
  kr::Log::SetSink([](kr::LogType, std::string_view, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  kr::CheckConfig(bytes, true);
  kr::CheckConfig(bytes, false);
  kr::CheckList(bytes);
  return 0;
}
