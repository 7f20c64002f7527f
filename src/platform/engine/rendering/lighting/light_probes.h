#pragma once

#include <span>
#include <vector>

#include "base/array.h"
#include "base/delegate.h"
#include "platform/engine/rendering/lighting/spherical_harmonics.h"
#include "platform/engine/scene/engine_object.h"

namespace kr {

/// Baked light at points of the world, from which the light between them is worked out.
class LightProbes : public Extends<LightProbes, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.LightProbes", Module::Engine);
  static void Reflect(MemberTable& members);

  /// Raised by `SetProbes` and by `Tetrahedralize`.
  static Action<>& needsRetetrahedralization();
  static Action<>& tetrahedralizationCompleted();

  /// Copies the arrays, which must be equally long. They take effect at `Tetrahedralize`.
  void SetProbes(const Array<Vector3>& positions, const Array<SphericalHarmonics>& light);
  void Tetrahedralize();

  int count() const;
  std::vector<Vector3> positions() const;
  /// The light of each probe, which a setter changes at once; there must be one for each position.
  std::vector<SphericalHarmonics> bakedProbes() const;
  void setBakedProbes(std::span<const SphericalHarmonics> light);
  /// A blend of the four nearest probes, by the inverse of their distances.
  SphericalHarmonics Interpolate(Vector3 position) const;

 private:
  Array<Vector3> positions_;
  Array<SphericalHarmonics> light_;
  Array<Vector3> nextPositions_;
  Array<SphericalHarmonics> nextLight_;
};

}  // namespace kr
