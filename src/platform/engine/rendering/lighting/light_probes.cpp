/*
 * Keeps light probes and blends them at a point. New probes arrive in two steps: SetProbes stages
 * them and raises the first event, and the current set stays in use until Tetrahedralize swaps
 * them in and raises the second. Interpolate weighs the nearest probes by distance and builds no
 * tetrahedra.
 */
#include "platform/engine/rendering/lighting/light_probes.h"

#include <algorithm>

#include "base/members.h"
#include "base/service.h"
#include "platform/engine/services/log.h"

namespace kr {

namespace {

constexpr size_t kBlendedProbes = 4;
constexpr float kNearest = 1e-6f;

struct LightProbeListeners {
  Action<> needed;
  Action<> completed;
};

}  // namespace

void LightProbes::Reflect(MemberTable& members) {
  members.Field<&LightProbes::positions_>("positions");
  members.Field<&LightProbes::light_>("light");
}

Action<>& LightProbes::needsRetetrahedralization() {
  return Service<LightProbeListeners>().needed;
}

Action<>& LightProbes::tetrahedralizationCompleted() {
  return Service<LightProbeListeners>().completed;
}

void LightProbes::SetProbes(const Array<Vector3>& positions,
                            const Array<SphericalHarmonics>& light) {
  if (positions.length() != light.length()) {
    throw ArgumentException("Each probe needs a position and its light.");
  }
  nextPositions_ = Array<Vector3>::Of(positions.span());
  nextLight_ = Array<SphericalHarmonics>::Of(light.span());
  RaiseGuarded(needsRetetrahedralization());
}

void LightProbes::Tetrahedralize() {
  // With nothing staged the current probes stay and the event is still raised. The swap comes
  // first so that listeners find the new set in place.
  if (nextPositions_) {
    positions_ = std::exchange(nextPositions_, nullptr);
    light_ = std::exchange(nextLight_, nullptr);
  }
  RaiseGuarded(tetrahedralizationCompleted());
}

int LightProbes::count() const {
  return positions_ && light_ ? std::min(positions_.length(), light_.length()) : 0;
}

std::vector<Vector3> LightProbes::positions() const {
  return positions_ ? positions_.ToVector() : std::vector<Vector3>();
}

std::vector<SphericalHarmonics> LightProbes::bakedProbes() const {
  return light_ ? light_.ToVector() : std::vector<SphericalHarmonics>();
}

void LightProbes::setBakedProbes(std::span<const SphericalHarmonics> light) {
  if (std::ssize(light) != count())
    throw ArgumentException("Each probe needs a position and its light.");
  // Replaces the light of the current probes at once, without an event; a staged set still takes
  // over at the next Tetrahedralize.
  light_ = Array<SphericalHarmonics>::Of(light);
}

SphericalHarmonics LightProbes::Interpolate(Vector3 position) const {
  std::vector<std::pair<float, int>> weights;
  for (int i = 0; i < count(); ++i) {
    // Distances of 1 and 3 give weights 1 and 1/3, hence shares of 0.75 and 0.25. The floor gives
    // a probe at the very point a finite weight of a million.
    weights.emplace_back(1 / std::max(kNearest, Vector3::Distance(position, positions_[i])), i);
  }
  std::ranges::sort(weights, std::greater());
  weights.resize(std::min(weights.size(), kBlendedProbes));

  SphericalHarmonics sum;
  float total = 0;
  for (const auto& [weight, probe] : weights) {
    sum = sum + light_[probe] * weight;
    total += weight;
  }
  // Without probes the total is 0, and the sum is returned as it started.
  return total > 0 ? sum * (1 / total) : sum;
}

}  // namespace kr
