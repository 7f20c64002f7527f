#include "platform/engine/rendering/pipeline/quality_settings.h"

#include <algorithm>

#include "base/members.h"
#include "base/service.h"
#include "platform/engine/assets/built_in_resources.h"

namespace kr {

namespace {

struct LoadedSettings {
  Ref<GraphicsSettings> settings;
};

int Nearest(int level) {
  return std::clamp(level, 0, QualitySettings::kLevelCount - 1);
}

struct Levels {
  Levels() {
    const Ref<GraphicsSettings> settings = GraphicsSettings::Get();
    current = Nearest(settings->qualityLevel);
    for (int level = 0; level < QualitySettings::kLevelCount; ++level) {
      const bool authored = settings->pipelines && level < settings->pipelines.length();
      pipelines[level] = authored ? settings->pipelines[level] : New<PipelineAsset>();
    }
  }

  int current;
  std::array<Ref<PipelineAsset>, QualitySettings::kLevelCount> pipelines;
  Ref<PipelineAsset> plain;
};

}  // namespace

void GraphicsSettings::Reflect(MemberTable& members) {
  members.Field<&GraphicsSettings::qualityLevel>("qualityLevel");
  members.Field<&GraphicsSettings::pipelines>("pipelines");
  members.Field<&GraphicsSettings::sortingLayers>("sortingLayers");
}

Ref<GraphicsSettings> GraphicsSettings::Get() {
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

Ref<PipelineAsset> QualitySettings::GetPipelineAt(int level) {
  return Service<Levels>().pipelines[CheckIndex(level, kLevelCount)];
}

void QualitySettings::SetPipelineAt(int level, const Ref<PipelineAsset>& pipeline) {
  Service<Levels>().pipelines[CheckIndex(level, kLevelCount)] = pipeline;
}

Ref<PipelineAsset> QualitySettings::activePipeline() {
  if (Ref<PipelineAsset> own = pipeline()) return own;
  Ref<PipelineAsset>& plain = Service<Levels>().plain;
  if (!plain) plain = New<PipelineAsset>();
  return plain;
}

}  // namespace kr
