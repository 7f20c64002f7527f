/*
 * Settles start-up numbers once, while the members are initialized, so that the getters can hand
 * them out without checking them again.
 */
#include "framework/core/resources/default_resource_init_config.h"

namespace kr {
namespace {

template <class Number>
Number PositiveOr(Number number, Number fallback) {
  // The test is for what is usable, so a NaN interval fails it as well and becomes the default; 0
  // gives the fallback, while 0.5 stays.
  return number > 0 ? number : fallback;
}

}  // namespace

DefaultResourceInitConfig::DefaultResourceInitConfig(const String& prefabPathPrefix,
                                                     float releaseCheckInterval,
                                                     float unloadUnusedAssetsInterval,
                                                     int instanceQueueOneFrameLimit)
    : prefabPathPrefix_(prefabPathPrefix.text()),
      releaseCheckInterval_(PositiveOr(releaseCheckInterval, kDefaultReleaseCheckInterval)),
      unloadUnusedAssetsInterval_(
          PositiveOr(unloadUnusedAssetsInterval, kDefaultUnloadUnusedAssetsInterval)),
      instanceQueueOneFrameLimit_(
          PositiveOr(instanceQueueOneFrameLimit, kDefaultInstanceQueueOneFrameLimit)) {}

}  // namespace kr
