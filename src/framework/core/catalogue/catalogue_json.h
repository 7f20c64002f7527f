#pragma once

#include <string>
#include <string_view>

#include "framework/core/catalogue/asset_config.h"

namespace kr {

/// The JSON text of catalogues and lists (see docs/formats.md). It is read field by field instead
/// of through reflection because a catalogue of many thousand entries is read at every start.
struct CatalogueJson {
  /// Both throw an invalid-data exception for text that is not such a record.
  static Ref<AssetConfig> ReadConfig(std::string_view json);
  static Ref<AssetList> ReadList(std::string_view json);

  static std::string Write(const AssetConfig& config);
  static std::string Write(const AssetList& list);
};

}  // namespace kr
