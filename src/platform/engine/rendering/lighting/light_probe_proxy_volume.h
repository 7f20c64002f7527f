#pragma once

#include <algorithm>

#include "base/members.h"
#include "platform/engine/math/bounds.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/transform.h"

namespace kr {

/// Whether the box is the renderer's bounds, those of its object and children, or `size`.
enum class LightProbeProxyBoundingBoxMode { AutomaticLocal, AutomaticWorld, Custom };
constexpr TypeDecl DeclareType(LightProbeProxyBoundingBoxMode) {
  return DeclareEnum("Engine.LightProbeProxyVolume+BoundingBoxMode", Module::Engine, 3);
}

enum class LightProbeProxyRefreshMode { Automatic, EveryFrame, ViaScripting };
constexpr TypeDecl DeclareType(LightProbeProxyRefreshMode) {
  return DeclareEnum("Engine.LightProbeProxyVolume+RefreshMode", Module::Engine, 3);
}

/// A box, and how finely light probes would be sampled across it. Only stored: no draw here is
/// lit through one, which `isFeatureSupported` says.
class LightProbeProxyVolume : public Extends<LightProbeProxyVolume, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.LightProbeProxyVolume", Module::Engine);

  static void Reflect(MemberTable& members) {
    members.Field<&LightProbeProxyVolume::size>("size");
    members.Field<&LightProbeProxyVolume::resolution>("resolution");
    members.Field<&LightProbeProxyVolume::originCustom>("originCustom");
    members.Field<&LightProbeProxyVolume::probeDensity>("probeDensity");
    members.Field<&LightProbeProxyVolume::refreshMode>("refreshMode");
    members.Field<&LightProbeProxyVolume::boundingBoxMode>("boundingBoxMode");
  }

  static constexpr int kMostProbes = 32;

  static bool isFeatureSupported() { return false; }

  /// Probes along each side, from 1 to 32.
  int gridResolutionX() const { return resolution.x; }
  int gridResolutionY() const { return resolution.y; }
  int gridResolutionZ() const { return resolution.z; }
  void setGridResolutionX(int count) { resolution.x = std::clamp(count, 1, kMostProbes); }
  void setGridResolutionY(int count) { resolution.y = std::clamp(count, 1, kMostProbes); }
  void setGridResolutionZ(int count) { resolution.z = std::clamp(count, 1, kMostProbes); }

  /// The box in the world.
  Bounds boundsGlobal() const {
    return Bounds::FromCenterAndSize(transform()->TransformPoint(originCustom), size);
  }

  Vector3 size = Vector3::one();
  Vector3Int resolution = {4, 4, 4};
  Vector3 originCustom;    ///< The box's middle, in the object's space.
  float probeDensity = 1;  ///< Probes a unit.
  LightProbeProxyRefreshMode refreshMode = LightProbeProxyRefreshMode::Automatic;
  LightProbeProxyBoundingBoxMode boundingBoxMode = LightProbeProxyBoundingBoxMode::AutomaticLocal;
};

}  // namespace kr
