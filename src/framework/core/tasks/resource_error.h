#pragma once

#include "base/type_decl.h"

namespace kr {

/// Why a load failed. Tasks that wrap resource work report these as their error code.
enum class ResourceError {
  None,
  Timeout,
  FileNotFound,  ///< Also what a failed task list's own code reads as.
  AssetLoadError,
  BundleRequestNotComplete,
  LoadModeInvalid,
  HandleLostWhenLoadAsset,
  AsyncTaskGenerateError,
  DownloadAssetError,
  TaskError,
};

constexpr TypeDecl DeclareType(ResourceError) {
  return DeclareEnum("ResourceError", Module::Framework);
}

}  // namespace kr
