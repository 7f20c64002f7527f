#include "platform/engine/rendering/commands/culling.h"

#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/instance_ids.h"
#include "platform/engine/rendering/lighting/reflection_probe.h"
#include "platform/engine/rendering/pipeline/render_loop.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/log.h"

namespace kr {

namespace {

void AddLightsIn(const Frustum& frustum, VisibleSet& visible) {
  for (const Ref<Light>& light : EnabledList<Light>::All()) {
    const Matrix4x4 place = light->transform()->localToWorldMatrix();
    const bool isLocal = light->type != LightType::Directional;
    const bool reaches =
        !isLocal || frustum.Overlaps({place.position(), Vector3::one() * light->range});
    if (!reaches || light->bakingOutput.isBaked) continue;
    visible.lights.push_back(
        {InstanceIds::Of(light), light->type, light->color * light->intensity, place});
    if (isLocal) visible.localLights.push_back(LocalLight::Of(*light, place));
  }
}

std::vector<VisibleReflectionProbe> ProbesIn(const Frustum& frustum) {
  std::vector<VisibleReflectionProbe> visible;
  for (const Ref<ReflectionProbe>& probe : EnabledList<ReflectionProbe>::All()) {
    if (frustum.Overlaps(probe->bounds()))
      visible.push_back({InstanceIds::Of(probe), probe->bounds()});
  }
  return visible;
}

}  // namespace

Culling::Culling() {
  Service<RenderLoop>();  // It ends the frame.
}

void Culling::Queue(DrawItem item, const Ref<Camera>& camera) {
  queued_.push_back({std::move(item), camera});
}

CullingResults Culling::Cull(const CullingParameters& parameters) {
  const Ref<Camera> camera = InstanceIds::Find<Camera>(parameters.cameraProperties.cameraId);
  if (!camera) throw ArgumentException("The culling parameters are not those of a live camera.");
  const Frustum frustum = {parameters.cameraProperties.planes};

  const Ref<VisibleSet> visible = New<VisibleSet>();
  visible->draws = DrawList(camera, parameters.cullingMask, frustum);
  CollectRenderers(visible->draws);
  CollectOthers(visible->draws);
  if (camera->replacementShader()) {
    visible->draws.ReplaceMaterials(New<Material>(camera->replacementShader()),
                                    camera->replacementTag().text());
  }
  AddLightsIn(frustum, *visible);
  visible->probes = ProbesIn(frustum);

  results_.push_back(visible);
  return {firstResultId_ + static_cast<int>(results_.size()) - 1};
}

Ref<const VisibleSet> Culling::Find(CullingResults results) const {
  const int index = results.id - firstResultId_;
  if (index < 0 || index >= std::ssize(results_)) {
    throw InvalidOperationException("The culling results are not of this frame.");
  }
  return results_[index];
}

void Culling::EndFrame() {
  firstResultId_ += static_cast<int>(results_.size());
  results_.clear();
  queued_.clear();

  const auto hasChanged = [](Renderer& renderer) {
    return std::exchange(renderer.seenThisFrame_, false) != renderer.visible_;
  };
  for (const Ref<Renderer>& renderer : EnabledList<Renderer>::Matching(hasChanged)) {
    if (renderer->isActiveAndEnabled()) renderer->setVisible(!renderer->visible_);
  }
}

void Culling::CollectRenderers(DrawList& draws) {
  const std::vector<Ref<Renderer>> renderers = EnabledList<Renderer>::All();
  draws.Reserve(renderers.size());
  for (const Ref<Renderer>& renderer : renderers) {
    if (!renderer->isActiveAndEnabled() || !draws.Shows(renderer->sceneObject().layer())) continue;
    if (renderer->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;

    const size_t before = draws.items().size();
    Guarded([&] { renderer->CollectDraws(draws); });
    if (draws.items().size() > before) renderer->seenThisFrame_ = true;
  }
}

void Culling::CollectOthers(DrawList& draws) const {
  for (const auto& [item, camera] : queued_) {
    if (!camera.object() || camera == draws.camera()) draws.Add(item);
  }
  for (const DrawSources::Source& source : std::vector(sources_)) Guarded([&] { source(draws); });
}

}  // namespace kr
