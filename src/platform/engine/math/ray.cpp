#include "platform/engine/math/ray.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace kr {

namespace {

bool Same(float a, float b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

bool Same(Vector3 a, Vector3 b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
}

// Equal numbers must give equal bits: both zeros become one, and every not-a-number one.
uint32_t Bits(float value) {
  if (std::isnan(value)) return 0x7fc00000u;
  return std::bit_cast<uint32_t>(value + 0.0f);
}

}  // namespace

bool Ray::Equals(const Ray& other) const {
  return Same(origin, other.origin) && Same(direction, other.direction);
}

int Ray::HashCode() const {
  uint32_t hash = 17;
  for (const float part : {origin.x, origin.y, origin.z, direction.x, direction.y, direction.z}) {
    hash = hash * 31 + Bits(part);
  }
  return static_cast<int>(hash);
}

}  // namespace kr
