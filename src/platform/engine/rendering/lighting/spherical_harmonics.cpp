/*
 * Adds lights into nine coefficients per colour channel and reads the light for a normal back out
 * of them. Adding and evaluating share `BasisAt`, so the order of its terms must match that of
 * `kCosineLobe` and of the stored coefficients.
 */
#include "platform/engine/rendering/lighting/spherical_harmonics.h"

namespace kr {

namespace {

using Basis = std::array<float, SphericalHarmonics::kCoefficients>;

Basis BasisAt(Vector3 direction) {
  const auto [x, y, z] = direction.normalized();
  return {1, y, z, x, x * y, y * z, 3 * z * z - 1, x * z, x * x - y * y};
}

/// What each term contributes to the cosine law, cut off at zero, of a light from one direction.
constexpr Basis kCosineLobe = {1 / 4.f,   1 / 2.f,  1 / 2.f,   1 / 2.f,  15 / 16.f,
                               15 / 16.f, 5 / 64.f, 15 / 16.f, 15 / 64.f};

}  // namespace

void SphericalHarmonics::AddAmbientLight(Color color) {
  for (int channel = 0; channel < 3; ++channel) {
    // The first term is 1 for every direction, so this adds the same light whatever the normal.
    values[IndexOf(channel, 0)] += color.ToVector4()[channel];
  }
}

void SphericalHarmonics::AddDirectionalLight(Vector3 direction, Color color) {
  const Basis basis = BasisAt(direction);
  for (int channel = 0; channel < 3; ++channel) {
    for (int i = 0; i < kCoefficients; ++i) {
      // A white light along z stores 1/4, 1/2 and 5/32 in terms 0, 2 and 6. A normal facing it
      // then gets 1/4 + 1/2 + 5/16 = 1.0625, and one facing away 0.0625.
      values[IndexOf(channel, i)] += color.ToVector4()[channel] * basis[i] * kCosineLobe[i];
    }
  }
}

Color SphericalHarmonics::Evaluate(Vector3 normal) const {
  const Basis basis = BasisAt(normal);
  Vector4 light = {0, 0, 0, 1};
  for (int channel = 0; channel < 3; ++channel) {
    for (int i = 0; i < kCoefficients; ++i) light[channel] += Get(channel, i) * basis[i];
  }
  // Alpha stays 1, as only the three colours are summed. Nothing is clamped, so a channel can come
  // out slightly below 0 or above 1.
  return Color::From(light);
}

SphericalHarmonics SphericalHarmonics::operator+(const SphericalHarmonics& other) const {
  SphericalHarmonics sum = *this;
  for (size_t i = 0; i < values.size(); ++i) sum.values[i] += other.values[i];
  return sum;
}

SphericalHarmonics SphericalHarmonics::operator*(float factor) const {
  SphericalHarmonics product = *this;
  for (float& value : product.values) value *= factor;
  return product;
}

}  // namespace kr
