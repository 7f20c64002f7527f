/*
 * Implements the light component: the members it registers by name, the colour it shines with, its
 * spot angles and its command buffers. Enabling puts a light in the shared EnabledList, which
 * GetLights filters, so a disabled light is not found. litColor combines colour, intensity and the
 * optional temperature tint. Command buffers are grouped by event, and nothing here runs them.
 */
#include "platform/engine/rendering/lighting/light.h"

#include <algorithm>
#include <cmath>

#include "base/members.h"
#include "platform/engine/math/math.h"
#include "platform/engine/rendering/commands/command_buffer.h"
#include "platform/engine/scene/enabled_list.h"

namespace kr {

namespace {

/// The part of a spot's angle, from its axis, that is fully lit unless the light says otherwise.
constexpr float kFullyLitPart = 0.8f;

}  // namespace

void Light::Reflect(MemberTable& members) {
  members.Field<&Light::type>("type");
  members.Field<&Light::color>("color");
  members.Field<&Light::intensity>("intensity");
  members.Field<&Light::range>("range");
  members.Field<&Light::spotAngle>("spotAngle");
  members.Field<&Light::shadowStrength>("shadowStrength");
  members.Field<&Light::shadows>("shadows");
  members.Field<&Light::renderMode>("renderMode");
  members.Field<&Light::bounceIntensity>("bounceIntensity");
  members.Field<&Light::cullingMask>("cullingMask");
  members.Copied<&Light::bakingOutput>();
  members.Field<&Light::colorTemperature>("colorTemperature");
  members.Field<&Light::useColorTemperature>("useColorTemperature");
  members.Field<&Light::shadowBias>("shadowBias");
  members.Field<&Light::shadowNormalBias>("shadowNormalBias");
  members.Field<&Light::shadowNearPlane>("shadowNearPlane");
  members.Field<&Light::shadowResolution>("shadowResolution");
  members.Field<&Light::shadowCustomResolution>("shadowCustomResolution");
  members.Field<&Light::lightShadowCasterMode>("lightShadowCasterMode");
  members.Field<&Light::renderingLayerMask>("renderingLayerMask");
  members.Field<&Light::cookie>("cookie");
  members.Field<&Light::cookieSize>("cookieSize");
  members.Field<&Light::shape>("shape");
  members.Field<&Light::areaSize>("areaSize");
  members.Field<&Light::lightmapBakeType>("lightmapBakeType");
}

void Light::Reset() {
  type = LightType::Directional;
  color = Color::white();
  intensity = 1;
  range = 10;
  spotAngle = 30;
  // Unset rather than given a number, so that the inner angle follows the spot angle again: 24 for
  // the 30 set above.
  innerSpotAngle_.reset();
  shadowStrength = 1;
  shadows = LightShadows::None;
  renderMode = LightRenderMode::Auto;
  bounceIntensity = 1;
  cullingMask = -1;
  bakingOutput = {};
  colorTemperature = 6570;
  useColorTemperature = false;
}

std::vector<Ref<Light>> Light::GetLights(LightType type, int layer) {
  std::vector<Ref<Light>> found;
  for (const Ref<Light>& light : EnabledList<Light>::All()) {
    // The range check comes first because shifting by a negative layer, or by 32 and more, is
    // undefined; such a layer matches no light.
    const bool lightsLayer = layer >= 0 && layer < 32 && (light->cullingMask & (1 << layer)) != 0;
    if (light->type == type && lightsLayer) found.push_back(light);
  }
  return found;
}

Color Light::litColor() const {
  Color lit = color * intensity;
  if (!useColorTemperature) return lit;
  const Color glow = ColorOfTemperature(colorTemperature);
  lit.r *= glow.r;
  lit.g *= glow.g;
  lit.b *= glow.b;
  return lit;
}

// A fit to the colours of a glowing body, in the usual two ranges: below 6600 kelvins red is full
// and blue rises; above, red and green fall off towards blue.
Color Light::ColorOfTemperature(float kelvins) {
  // The fit works in hundreds of kelvins, so the default 6570 becomes 65.7: green comes to just
  // over 255 and is clamped to 1, blue to about 0.99, which leaves nearly white.
  const float hundreds = std::clamp(kelvins, 1000.f, 40000.f) / 100;
  const auto channel = [](float value) { return std::clamp(value / 255, 0.f, 1.f); };
  Color glow = Color::white();
  if (hundreds <= 66) {
    glow.g = channel(99.4708025861f * std::log(hundreds) - 161.1195681661f);
    // Up to 1900 kelvins blue is simply 0, which also keeps the logarithm from being given 0 at
    // 1000 kelvins.
    glow.b =
        hundreds <= 19 ? 0 : channel(138.5177312231f * std::log(hundreds - 10) - 305.0447927307f);
  } else {
    glow.r = channel(329.698727446f * std::pow(hundreds - 60, -0.1332047592f));
    glow.g = channel(288.1221695283f * std::pow(hundreds - 60, -0.0755148492f));
  }
  return glow;
}

float Light::innerSpotAngle() const {
  // Only the derived angle is clamped here; one that was set comes back as it is, and
  // LocalLight::Of caps it at the spot angle.
  return innerSpotAngle_.value_or(Math::Clamp(spotAngle, 0.f, 180.f) * kFullyLitPart);
}

std::vector<float> Light::layerShadowCullDistances() const {
  return {layerShadowCullDistances_.begin(), layerShadowCullDistances_.end()};
}

void Light::setLayerShadowCullDistances(std::span<const float> distances) {
  // Cleared first, so that 3 distances leave 29 zeros instead of an earlier call's values; of 40,
  // the first 32 are taken.
  layerShadowCullDistances_ = {};
  std::copy_n(distances.begin(), std::min(distances.size(), layerShadowCullDistances_.size()),
              layerShadowCullDistances_.begin());
}

void Light::AddCommandBuffer(LightEvent event, const Ref<CommandBuffer>& buffer, ShadowMapPass) {
  // Keeps null out of the lists. The pass mask is not stored, and a buffer added twice is held and
  // counted twice.
  if (!buffer) throw ArgumentNullException("A command buffer is needed.");
  commandBuffers_[event].push_back(buffer);
}

void Light::RemoveCommandBuffer(LightEvent event, const Ref<CommandBuffer>& buffer) {
  const auto found = commandBuffers_.find(event);
  if (found == commandBuffers_.end()) return;
  // Takes out every occurrence of a buffer added more than once; an event left with no buffers
  // then loses its entry.
  std::erase(found->second, buffer);
  if (found->second.empty()) commandBuffers_.erase(found);
}

void Light::RemoveCommandBuffers(LightEvent event) {
  commandBuffers_.erase(event);
}

std::vector<Ref<CommandBuffer>> Light::GetCommandBuffers(LightEvent event) const {
  // Looked up with find, since operator[] would insert an entry, which a const method cannot do.
  const auto found = commandBuffers_.find(event);
  return found == commandBuffers_.end() ? std::vector<Ref<CommandBuffer>>() : found->second;
}

int Light::commandBufferCount() const {
  size_t count = 0;
  for (const auto& [event, buffers] : commandBuffers_) count += buffers.size();
  return static_cast<int>(count);
}

void Light::OnEnable() {
  EnabledList<Light>::Add(this);
}

void Light::OnDisable() {
  EnabledList<Light>::Remove(this);
}

}  // namespace kr
