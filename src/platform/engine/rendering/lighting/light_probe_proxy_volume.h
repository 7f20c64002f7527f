#pragma once

#include "base/members.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

/// A box, and how finely light probes would be sampled across it. Only stored.
class LightProbeProxyVolume : public Extends<LightProbeProxyVolume, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.LightProbeProxyVolume", Module::Engine);

  static void Reflect(MemberTable& members) {
    members.Field<&LightProbeProxyVolume::size>("size");
    members.Field<&LightProbeProxyVolume::resolution>("resolution");
  }

  Vector3 size = Vector3::one();
  Vector3Int resolution = {4, 4, 4};
};

}  // namespace kr
