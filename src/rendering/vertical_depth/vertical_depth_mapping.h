#pragma once

#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/scene/transform.h"

namespace kr {

// The default names of the globals that describe a height map.
inline constexpr const char* kVerticalDepthTextureName = "_VerticalDepthTexture";
inline constexpr const char* kVerticalDepthTextureParameter = "_VerticalDepthTextureParameter";
inline constexpr const char* kVerticalDepthParameter = "_VerticalDepthParameter";

/// What an orthographic camera that looks straight down sees: the lowest world x and z, then the
/// extent along each.
inline Vector4 GroundCoveredBy(const Camera& camera) {
  const Vector3 center = camera.transform()->position();
  const float halfDepth = camera.orthographicSize;
  const float halfWidth = halfDepth * camera.aspect();
  return {center.x - halfWidth, center.z - halfDepth, 2 * halfWidth, 2 * halfDepth};
}

}  // namespace kr
