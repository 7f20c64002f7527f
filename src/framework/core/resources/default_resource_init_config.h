/*
 * Holds the settings with which the facade starts its built-in mode. The constructor settles each
 * value and there are no setters, so the answers stay the same for as long as the object lives.
 * `ResourceFacade::Initialize` reads the mode, the prefab prefix and the release interval itself,
 * then hands the whole object to the mode as well.
 */
#pragma once

#include "framework/core/resources/resource_init_config.h"

namespace kr {

/// Selects the engine's built-in resources. A number that is not above 0 gives its default.
class DefaultResourceInitConfig
    : public Extends<DefaultResourceInitConfig, Object, IResourceInitConfig> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.DefaultResourceInitConfig", Module::Framework);

  /// Offered to callers only: a null prefix means none.
  static constexpr std::string_view kDefaultPrefabPathPrefix = "Prefabs/";
  static constexpr float kDefaultReleaseCheckInterval = 60;
  static constexpr float kDefaultUnloadUnusedAssetsInterval = 180;
  static constexpr int kDefaultInstanceQueueOneFrameLimit = 16;

  // Both intervals have to be given, but 0 selects their defaults of 60 and 180.
  DefaultResourceInitConfig(const String& prefabPathPrefix, float releaseCheckInterval,
                            float unloadUnusedAssetsInterval,
                            int instanceQueueOneFrameLimit = kDefaultInstanceQueueOneFrameLimit);

  ResourceMode resourceMode() const override { return ResourceMode::Default; }
  String prefabPathPrefix() const override { return prefabPathPrefix_; }
  float releaseCheckInterval() const override { return releaseCheckInterval_; }
  float unloadUnusedAssetsInterval() const override { return unloadUnusedAssetsInterval_; }
  int instanceQueueOneFrameLimit() const override { return instanceQueueOneFrameLimit_; }

 private:
  std::string prefabPathPrefix_;
  float releaseCheckInterval_;
  float unloadUnusedAssetsInterval_;
  int instanceQueueOneFrameLimit_;
};

}  // namespace kr
