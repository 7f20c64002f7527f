#pragma once

#include "framework/core/catalogue/asset_config.h"

namespace kr {

class Stream;

/// Catalogue and asset-list files, plain or compressed (see docs/formats.md). Each function can be
/// given a JSON writer or reader to use in place of ours.
class AssetConfigSerializer final : public Extends<AssetConfigSerializer> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.AssetConfigSerializer", Module::Framework);

  using JsonWriter = Func<Ref<Object>, String>;
  using ConfigReader = Func<String, Ref<AssetConfig>>;
  using ListReader = Func<String, Ref<AssetList>>;

  /// Both replace whatever the stream holds. A list is always compressed.
  static void SerializeAssetsConfig(Stream& output, bool compressed, const Ref<AssetConfig>& config,
                                    const JsonWriter& toJson = nullptr);
  static void SerializeAssetsList(Stream& output, const Ref<AssetList>& assetList,
                                  const JsonWriter& toJson = nullptr);

  /// Null for null, and for unreadable content, which is logged.
  static Ref<AssetConfig> DeserializeAssetsConfig(const Array<uint8_t>& src, bool compressed,
                                                  const ConfigReader& fromJson = nullptr);
  /// The same for bytes that are not in an array.
  static Ref<AssetConfig> ReadConfig(std::string_view bytes, bool compressed,
                                     const ConfigReader& fromJson = nullptr);

  /// Both throw for unreadable content. The second gives the JSON text.
  static Ref<AssetList> DeserializeAssetsList(const Array<uint8_t>& src,
                                              const ListReader& fromJson);
  static String DeserializeAssetsList(const Array<uint8_t>& src);
};

}  // namespace kr
