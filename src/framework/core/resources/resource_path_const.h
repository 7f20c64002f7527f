#pragma once

#include "base/type_decl.h"
#include "framework/core/files/store_paths.h"

namespace kr {

/// The folders of the asset store, as the type that scripts know. They keep their own copies.
struct ResourcePathConst {
  static constexpr TypeDecl kType = DeclareStaticClass("ResourcePathConst", Module::Framework);

  static constexpr std::string_view kRemoteAssets = kRemoteAssetsFolder;
  static constexpr std::string_view kCacheAssets = kCacheAssetsFolder;
  static constexpr std::string_view kTempAssets = kTempAssetsFolder;
};

}  // namespace kr
