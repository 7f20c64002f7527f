/*
 * Turns catalogues and asset lists into JSON text and back, with an optional compressed form: the
 * length of the JSON as four big-endian bytes, then one LZ4 block. Writing goes through
 * `WriteRecord` for both types. Reading differs in how it fails: a catalogue goes through
 * `ReadConfig`, which logs the error and returns null, while a list lets the exception through.
 */
#include "framework/core/catalogue/asset_config_serializer.h"

#include "base/bytes.h"
#include "framework/core/catalogue/catalogue_json.h"
#include "framework/core/util/common_util.h"
#include "framework/core/util/lz4_block.h"
#include "framework/core/util/memory_stream.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

constexpr size_t kLengthPrefixSize = 4;

template <class Record>
void WriteRecord(Stream& output, bool compressed, const Ref<Record>& record,
                 const AssetConfigSerializer::JsonWriter& toJson) {
  // The text is made before the stream is truncated, so a writer that throws leaves the old
  // content in place.
  const std::string json = toJson ? toJson(record).value() : CatalogueJson::Write(*record);
  output.Truncate();
  if (!compressed) return output.Write(json);
  // The size before compression, which `Decompress` hands to the decoder. For 300 bytes of JSON
  // the prefix is 00 00 01 2C.
  CommonUtil::WriteInt2BEBytes(output, static_cast<int>(json.size()));
  output.Write(Lz4Block::Encode(json));
}

std::string Decompress(std::string_view file) {
  // `substr` merely shortens the prefix of a file under four bytes. Such a file still fails, as
  // the later `substr` throws for a start beyond the end.
  MemoryStream prefix(std::string(file.substr(0, kLengthPrefixSize)));
  const int length = CommonUtil::ReadIntFromBEBytes(prefix, 0);
  // A negative length turns into one that no block can hold.
  return Lz4Block::Decode(file.substr(kLengthPrefixSize), static_cast<uint64_t>(length));
}

}  // namespace

void AssetConfigSerializer::SerializeAssetsConfig(Stream& output, bool compressed,
                                                  const Ref<AssetConfig>& config,
                                                  const JsonWriter& toJson) {
  WriteRecord(output, compressed, config, toJson);
}

void AssetConfigSerializer::SerializeAssetsList(Stream& output, const Ref<AssetList>& assetList,
                                                const JsonWriter& toJson) {
  WriteRecord(output, true, assetList, toJson);
}

Ref<AssetConfig> AssetConfigSerializer::DeserializeAssetsConfig(const Array<uint8_t>& src,
                                                                bool compressed,
                                                                const ConfigReader& fromJson) {
  return src ? ReadConfig(BytesOf(src), compressed, fromJson) : nullptr;
}

Ref<AssetConfig> AssetConfigSerializer::ReadConfig(std::string_view bytes, bool compressed,
                                                   const ConfigReader& fromJson) {
  Ref<AssetConfig> config;
  // `config` is assigned only after a complete read, so an exception on the way leaves it null.
  Guarded([&] {
    const std::string decompressed = compressed ? Decompress(bytes) : "";
    // Just a view, of the local text or of the caller's bytes, hence `decompressed` has to be a
    // variable that lives until the reader is done.
    const std::string_view json = compressed ? decompressed : bytes;
    config = fromJson ? fromJson(json) : CatalogueJson::ReadConfig(json);
  });
  return config;
}

Ref<AssetList> AssetConfigSerializer::DeserializeAssetsList(const Array<uint8_t>& src,
                                                            const ListReader& fromJson) {
  const String json = DeserializeAssetsList(src);
  return fromJson ? fromJson(json) : CatalogueJson::ReadList(json);
}

String AssetConfigSerializer::DeserializeAssetsList(const Array<uint8_t>& src) {
  return Decompress(BytesOf(src));
}

}  // namespace kr
