/*
 * Carries the settings of one resource mode, adding a global prefix to those that the base
 * configuration keeps.
 */
#pragma once

#include "framework/core/resources/default_resource_init_config.h"

namespace kr {

/// Selects the editor's asset database, for which the built-in resources stand in at run time.
class AssetDBInitConfig : public Extends<AssetDBInitConfig, DefaultResourceInitConfig> {
 public:
  // The declared name is a string of its own, so renaming the C++ class does not change it.
  static constexpr TypeDecl kType = DeclareClass("Korvalith.AssetDBInitConfig", Module::Framework);

  AssetDBInitConfig(String prefix, const String& prefabPrefix, float releaseCheckInterval,
                    float unloadUnusedAssetsInterval,
                    int instanceQueueOneFrameLimit = kDefaultInstanceQueueOneFrameLimit)
      : Extends(prefabPrefix, releaseCheckInterval, unloadUnusedAssetsInterval,
                instanceQueueOneFrameLimit),
        globalPrefix_(std::move(prefix)) {}

  // Fixed by the class, so no constructor argument can select another mode.
  ResourceMode resourceMode() const override { return ResourceMode::AssetDatabase; }
  const String& globalPrefix() const { return globalPrefix_; }

 private:
  String globalPrefix_;
};

}  // namespace kr
