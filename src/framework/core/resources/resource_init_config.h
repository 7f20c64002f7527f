#pragma once

#include "base/type_of.h"

namespace kr {

/// Where assets come from. The editor's asset database is served by the built-in resources.
enum class ResourceMode { Default, AssetDatabase, AssetBundle };

constexpr TypeDecl DeclareType(ResourceMode) {
  return DeclareEnum("ResourceMode", Module::Framework);
}

/// What `ResourceFacade::Initialize` needs to know.
class IResourceInitConfig : public Interface<IResourceInitConfig> {
 public:
  static constexpr TypeDecl kType = DeclareInterface("IResourceInitConfig", Module::Framework);

  virtual ResourceMode resourceMode() const = 0;
  virtual String prefabPathPrefix() const = 0;
  /// Seconds between two looks for assets that nobody holds.
  virtual float releaseCheckInterval() const = 0;
  /// The least number of seconds between two of the engine's sweeps for unused assets.
  virtual float unloadUnusedAssetsInterval() const = 0;
  /// Milliseconds of each frame that may go to requests that want an instance.
  virtual int instanceQueueOneFrameLimit() const = 0;
};

}  // namespace kr
