#pragma once

#include "base/list.h"
#include "platform/engine/math/bounds.h"
#include "platform/engine/rendering/textures/cube_map.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

class ReflectionProbe;

enum class ReflectionProbeEvent { Added, Removed };
constexpr TypeDecl DeclareType(ReflectionProbeEvent) {
  return DeclareEnum("Engine.ReflectionProbeEvent", Module::Engine, 3);
}

/// A probe's share in the reflections of a renderer.
struct ReflectionProbeBlendInfo {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Rendering.ReflectionProbeBlendInfo", Module::Engine);

  bool operator==(const ReflectionProbeBlendInfo&) const = default;

  Ref<ReflectionProbe> probe;
  float weight = 0;
};

/// A box of the world with an authored picture of its surroundings.
class ReflectionProbe : public Extends<ReflectionProbe, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.ReflectionProbe", Module::Engine);
  static void Reflect(MemberTable& members);

  /// Raised when a probe is enabled or disabled.
  static Action<Ref<ReflectionProbe>, ReflectionProbeEvent>& probeChanged();
  /// Raised when the render settings get another custom reflection.
  static Action<Ref<CubeMap>>& defaultReflectionSet();

  /// The enabled probes whose boxes touch `bounds`, with equal shares.
  static std::vector<ReflectionProbeBlendInfo> Touching(const Bounds& bounds);

  /// In the world.
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;

  Vector3 size = Vector3::one();
  Ref<CubeMap> texture;
};

}  // namespace kr
