/*
 * Turns lights into compact records and picks, for one draw, the few that count most.
 * LocalLight::Of does the trigonometry of a spot's cone ahead of time, and Pick then filters,
 * ranks and packs those records for the shaders. The pixel light count is read afresh by each
 * Pick.
 */
#include "platform/engine/rendering/lighting/draw_lights.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math/math.h"
#include "platform/engine/rendering/lighting/light.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"

namespace kr {

namespace {

float Brightness(Color color) {
  return std::max({color.r, color.g, color.b});
}

}  // namespace

LocalLight LocalLight::Of(const Light& light, const Matrix4x4& place) {
  LocalLight local = {.position = place.position(),
                      .range = light.range,
                      .color = light.litColor(),
                      .cullingMask = light.cullingMask};
  if (light.type != LightType::Spot) return local;

  const float halfAngle = Math::Clamp(light.spotAngle, 0.f, 180.f) / 2 * Math::kDegToRad;
  const float outside = std::cos(halfAngle);
  const float innerAngle = std::min(light.innerSpotAngle(), light.spotAngle);
  const float inside = std::cos(Math::Clamp(innerAngle, 0.f, 180.f) / 2 * Math::kDegToRad);
  // The scale stretches the soft edge over 0 to 1: with angles of 120 and 0 the cosines are 0.5
  // and 1, so the scale is 2 and the offset -1. The floor avoids dividing by zero when both angles
  // are equal.
  const float scale = 1 / std::max(inside - outside, 1e-4f);
  local.spotAxis = place.MultiplyVector(Vector3::forward()).normalized() * scale;
  local.spotOffset = -outside * scale;
  return local;
}

DrawLights DrawLights::Pick(std::span<const LocalLight> lights, const Bounds& bounds, int layer) {
  struct Candidate {
    const LocalLight* light = nullptr;
    float strength = 0;
  };
  std::array<Candidate, kMost> strongest = {};
  const int most = std::clamp(QualitySettings::pixelLightCount(), 0, kMost);
  // Must come before the loop, which would otherwise read strongest[-1].
  if (most == 0) return {};
  int found = 0;
  for (const LocalLight& light : lights) {
    if (!(light.range > 0) || (light.cullingMask & (1 << layer)) == 0) continue;
    const float reach = 1 - bounds.SqrDistance(light.position) / (light.range * light.range);
    const float strength = Brightness(light.color) * reach * reach;
    // Reach is tested by itself, since squaring would turn a negative one, which means out of
    // range, into a positive strength.
    if (!(reach > 0) || !(strength > 0)) continue;
    if (found == most && strength <= strongest[most - 1].strength) continue;

    // Kept in order, strongest first, by moving the weaker ones down a place.
    int place = std::min(found, most - 1);
    // With two places, strengths 1, 3, 2 give 1, then 3 1, then 3 2. Equal strengths stay in input
    // order.
    for (; place > 0 && strongest[place - 1].strength < strength; --place) {
      strongest[place] = strongest[place - 1];
    }
    strongest[place] = {&light, strength};
    found = std::min(found + 1, most);
  }

  DrawLights picked;
  picked.count = found;
  for (int i = 0; i < found; ++i) {
    const LocalLight& light = *strongest[i].light;
    picked.positions[i] = Vector4::From(light.position, 1 / (light.range * light.range));
    picked.colors[i] = light.color.ToVector4();
    picked.spots[i] = Vector4::From(light.spotAxis, light.spotOffset);
  }
  return picked;
}

}  // namespace kr
