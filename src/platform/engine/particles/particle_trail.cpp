#include "platform/engine/particles/particle_trail.h"

#include <algorithm>

namespace kr {
namespace {

/// A trail longer than this gives up its oldest points, however long they may live.
constexpr size_t kMostPoints = 1024;

}  // namespace

void ParticleTrail::Follow(Vector3 position, float age, float spacing, float lifetime) {
  const bool far = points_.empty() || !(Vector3::Distance(points_.back().position, position) <
                                        std::max(spacing, 0.0f));
  if (far) points_.push_back({position, age});
  const auto expired = [&](const Point& point) { return !(age - point.laidAt <= lifetime); };
  const auto kept = std::find_if_not(points_.begin(), points_.end(), expired);
  const size_t over = points_.size() > kMostPoints ? points_.size() - kMostPoints : 0;
  points_.erase(points_.begin(), std::max(kept, points_.begin() + static_cast<ptrdiff_t>(over)));
}

}  // namespace kr
