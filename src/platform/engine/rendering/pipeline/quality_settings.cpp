/*
 * Holds the current quality level and, for each level, a pipeline asset and a block of settings,
 * all in one service. The graphics settings are read once, when that service is made, for the
 * starting level and the authored assets. After that, the setters for single settings bring a
 * value into range and write it to the current level's block, which keeps it when the level
 * changes and comes back. Frames ask activePipeline, which also covers a level without an asset.
 */
#include "platform/engine/rendering/pipeline/quality_settings.h"

#include <algorithm>
#include <bit>

#include "base/members.h"
#include "base/service.h"
#include "platform/engine/assets/built_in_resources.h"

namespace kr {

namespace {

struct LoadedSettings {
  Ref<GraphicsSettings> settings;
};

// With five levels, -1 gives 0 and 9 gives 4.
int Nearest(int level) {
  return std::clamp(level, 0, QualitySettings::kLevelCount - 1);
}

/// From the lowest level to the highest, each drawing more than the one before.
std::array<QualityLevel, QualitySettings::kLevelCount> DefaultLevels() {
  std::array<QualityLevel, QualitySettings::kLevelCount> levels;
  const char* const names[] = {"Low", "Medium Low", "Medium", "Medium High", "High"};
  for (int level = 0; level < QualitySettings::kLevelCount; ++level) {
    QualityLevel& settings = levels[level];
    settings.name = names[level];
    settings.pixelLightCount = level;
    // Gives 0 up to level 2, then 2 samples at level 3 and 4 at level 4.
    settings.antiAliasing = level < 3 ? 0 : 2 * (level - 2);
    settings.shadows = level == 0  ? ShadowQuality::Disable
                       : level < 3 ? ShadowQuality::HardOnly
                                   : ShadowQuality::All;
    // Levels 0 and 1 both give Low, and each one after goes a step up, to VeryHigh at level 4. The
    // cast relies on the order of the enum's values.
    settings.shadowResolution = static_cast<ShadowResolution>(std::max(level - 1, 0));
    settings.shadowDistance = 15.f + 15 * level;
    settings.shadowCascades = level < 3 ? 1 : level == 3 ? 2 : 4;
    settings.globalTextureMipmapLimit = level == 0 ? 1 : 0;
    settings.vSyncCount = level < 2 ? 0 : 1;
    settings.lodBias = 0.4f + 0.4f * level;
    // Four times as many with each level: 4, 16, 64, 256, 1024.
    settings.particleRaycastBudget = 4 << (2 * level);
    settings.softParticles = level >= 3;
    settings.realtimeReflectionProbes = level >= 2;
  }
  return levels;
}

struct Levels {
  Levels() {
    const Ref<GraphicsSettings> settings = GraphicsSettings::Get();
    current = Nearest(settings->qualityLevel);
    for (int level = 0; level < QualitySettings::kLevelCount; ++level) {
      const bool authored = settings->pipelines && level < settings->pipelines.length();
      // An authored entry may itself be null and is kept so, which leaves it to activePipeline to
      // step in. Levels beyond the authored list each get an asset of their own.
      pipelines[level] = authored ? settings->pipelines[level] : New<PipelineAsset>();
    }
  }

  int current;
  std::array<Ref<PipelineAsset>, QualitySettings::kLevelCount> pipelines;
  std::array<QualityLevel, QualitySettings::kLevelCount> settings = DefaultLevels();
  // Shared by the levels whose asset is null, and made by activePipeline when first needed.
  Ref<PipelineAsset> plain;
};

}  // namespace

void GraphicsSettings::Reflect(MemberTable& members) {
  members.Field<&GraphicsSettings::qualityLevel>("qualityLevel");
  members.Field<&GraphicsSettings::pipelines>("pipelines");
  members.Field<&GraphicsSettings::sortingLayers>("sortingLayers");
}

Ref<GraphicsSettings> GraphicsSettings::Get() {
  // A reference to the stored slot, so what is loaded or made below is kept for later calls.
  Ref<GraphicsSettings>& settings = Service<LoadedSettings>().settings;
  if (!settings) settings = BuiltInResources::Load<GraphicsSettings>("GraphicsSettings");
  if (!settings) settings = New<GraphicsSettings>();
  return settings;
}

int QualitySettings::level() {
  return Service<Levels>().current;
}

void QualitySettings::SetLevel(int level, bool) {
  Service<Levels>().current = Nearest(level);
}

void QualitySettings::IncreaseLevel(bool applyExpensiveChanges) {
  SetLevel(level() + 1, applyExpensiveChanges);
}

void QualitySettings::DecreaseLevel(bool applyExpensiveChanges) {
  SetLevel(level() - 1, applyExpensiveChanges);
}

std::array<String, QualitySettings::kLevelCount> QualitySettings::names() {
  std::array<String, kLevelCount> names;
  for (int level = 0; level < kLevelCount; ++level) {
    names[level] = Service<Levels>().settings[level].name;
  }
  return names;
}

QualityLevel& QualitySettings::current() {
  Levels& levels = Service<Levels>();
  return levels.settings[levels.current];
}

void QualitySettings::setPixelLightCount(int count) {
  current().pixelLightCount = std::max(count, 0);
}

// The device takes no other counts of samples: anything else is rounded down to one of these.
void QualitySettings::setAntiAliasing(int samples) {
  // Counts below 2, negative ones included, are settled before the cast to unsigned. 6 becomes 4,
  // and 100 is first cut to 8.
  current().antiAliasing =
      samples < 2 ? 0
                  : static_cast<int>(std::bit_floor(static_cast<unsigned>(std::min(samples, 8))));
}

void QualitySettings::setShadowDistance(float distance) {
  // NaN fails the comparison and so gives 0, as a negative distance does.
  current().shadowDistance = distance > 0 ? distance : 0;
}

void QualitySettings::setShadowCascades(int cascades) {
  // Rounds down to a count that the settings allow: 3 gives 2, and 0 gives 1.
  current().shadowCascades = cascades >= 4 ? 4 : cascades >= 2 ? 2 : 1;
}

void QualitySettings::setGlobalTextureMipmapLimit(int limit) {
  current().globalTextureMipmapLimit = std::clamp(limit, 0, 3);
}

void QualitySettings::setVSyncCount(int count) {
  current().vSyncCount = std::clamp(count, 0, 4);
}

void QualitySettings::setLodBias(float bias) {
  current().lodBias = bias > 0 ? bias : 0;
}

void QualitySettings::setMaximumLODLevel(int level) {
  current().maximumLODLevel = std::clamp(level, 0, 7);
}

void QualitySettings::setParticleRaycastBudget(int budget) {
  current().particleRaycastBudget = std::max(budget, 0);
}

void QualitySettings::setAsyncUploadTimeSlice(int milliseconds) {
  current().asyncUploadTimeSlice = std::clamp(milliseconds, 1, 33);
}

void QualitySettings::setAsyncUploadBufferSize(int megabytes) {
  current().asyncUploadBufferSize = std::clamp(megabytes, 2, 2047);
}

Ref<PipelineAsset> QualitySettings::GetPipelineAt(int level) {
  // Unlike in SetLevel, a level out of range isn't moved to the nearest one but is left to
  // CheckIndex.
  return Service<Levels>().pipelines[CheckIndex(level, kLevelCount)];
}

void QualitySettings::SetPipelineAt(int level, const Ref<PipelineAsset>& pipeline) {
  Service<Levels>().pipelines[CheckIndex(level, kLevelCount)] = pipeline;
}

Ref<PipelineAsset> QualitySettings::activePipeline() {
  // Looked up on each call, so an asset that was replaced or taken away counts from the next call
  // on.
  if (Ref<PipelineAsset> own = pipeline()) return own;
  Ref<PipelineAsset>& plain = Service<Levels>().plain;
  if (!plain) plain = New<PipelineAsset>();
  return plain;
}

}  // namespace kr
