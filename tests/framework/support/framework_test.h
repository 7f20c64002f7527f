#pragma once

#include "platform/engine/assets/bundle_file.h"
#include "support/engine_test.h"

namespace kr {

/// A fresh engine in which the framework's scheduler is awake, as the first scene would leave it.
class FrameworkTest : public EngineTest {
 protected:
  FrameworkTest();

  /// Needed again after `RestartEngine`.
  static void StartScheduler();

  /// Gives the package its built-in resources; call it before the first of them is loaded.
  void WriteBuiltInResources(const BundleFile::Contents& contents) const;
};

}  // namespace kr
