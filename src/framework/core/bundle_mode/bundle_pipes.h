#pragma once

#include "framework/core/resources/resource_load_pipe.h"

// The steps of a load from bundles. Their items are all `AssetBundleLoadItem`s.

namespace kr {

/// Flatten the dependencies, open their bundles, load the asset.
PipeList MakeSyncBundlePipes();

/// The same without blocking, and with a download of the bundles that are known to be remote. A
/// bundle that fails to open for the first time becomes remote, and the load asks for a rewind.
PipeList MakeAsyncBundlePipes();

}  // namespace kr
