#include "platform/engine/rendering/commands/render_context.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/rendering/commands/command_buffer.h"
#include "platform/engine/rendering/commands/culling.h"
#include "platform/engine/rendering/commands/draw_batcher.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/components/sorting_layer.h"
#include "platform/engine/rendering/device/device.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/scene/transform.h"

namespace kr {

namespace {

struct SortKey {
  int sortingLayer = 0;
  int sortingOrder = 0;
  int queue = 0;
  float distance = 0;
  const DrawItem* item;

  auto operator<=>(const SortKey&) const = default;
};

/// The painter's state from before each scope that is still open, by the scope's id.
struct OpenScopes {
  std::map<int, Painter::State> saved;
  int lastId = 0;
};

int OpenScope() {
  constexpr size_t kMostKept = 64;  // Against a script that never disposes of its scopes.
  auto& [saved, lastId] = Service<OpenScopes>();
  if (saved.size() == kMostKept) saved.erase(saved.begin());
  saved[++lastId] = Service<Painter>().state();
  return lastId;
}

float DistanceOf(const DrawItem& item, const SortingSettings& sorting) {
  const Vector3 offset = *item.sortPoint - sorting.cameraPosition;
  const float distance =
      Vector3::Dot(offset, sorting.axis == Vector3::zero() ? offset : sorting.axis);
  return std::isnan(distance) ? 0 : distance;
}

SortKey KeyOf(const DrawItem& item, const SortingSettings& sorting) {
  const auto sortsBy = [&](SortingCriteria criterion) {
    return (static_cast<int>(sorting.criteria) & static_cast<int>(criterion)) != 0;
  };
  SortKey key = {.item = &item};
  if (sortsBy(SortingCriteria::SortingLayer)) {
    key.sortingLayer = SortingLayer::ValueOf(item.sortingLayerId);
    key.sortingOrder = item.sortingOrder;
  }
  if (sortsBy(SortingCriteria::RenderQueue)) key.queue = item.queue;
  if (sortsBy(SortingCriteria::FrontToBack)) key.distance = DistanceOf(item, sorting);
  if (sortsBy(SortingCriteria::BackToFront)) key.distance = -DistanceOf(item, sorting);
  return key;
}

/// Draws items with those of their passes that the settings ask for, each with the point and spot
/// lights that reach it.
class ItemDrawer {
 public:
  ItemDrawer(const DrawingSettings& drawing, const RenderStateBlock& overrides,
             std::span<const LocalLight> lights)
      : drawing_(drawing),
        overrides_(overrides),
        overrideMaterial_(drawing.overrideMaterial()),
        fallbackMaterial_(drawing.fallbackMaterial()),
        lights_(lights) {}

  void Draw(const DrawItem& item) {
    const Material& material = *item.material;
    itemLights_.reset();
    bool tagged = false;
    for (int pass = 0; pass < material.passCount(); ++pass) {
      const ShaderTagId tag = {material.shader()->definition().passes[pass].tag.value};
      if (std::ranges::find(drawing_.tags, tag) == drawing_.tags.end()) continue;
      if (overrideMaterial_)
        return DrawAlone(item, *overrideMaterial_, drawing_.overrideMaterialPass);

      tagged = true;
      if (drawing_.batches() && overrides_.mask == RenderStateMask::Nothing &&
          DrawBatcher::Accepts(item)) {
        batcher_.Add(item);
      } else {
        DrawAlone(item, material, pass);
      }
    }
    if (!tagged && fallbackMaterial_) DrawAlone(item, *fallbackMaterial_, 0);
  }

  void Finish() { batcher_.Flush(); }

 private:
  void DrawAlone(const DrawItem& item, const Material& material, int pass) {
    batcher_.Flush();
    if (!itemLights_ && !lights_.empty()) {
      itemLights_ = DrawLights::Pick(lights_, item.worldBounds, item.layer);
    }
    Service<Painter>().Draw(item, material, pass, overrides_,
                            itemLights_ ? &*itemLights_ : nullptr);
  }

  const DrawingSettings& drawing_;
  const RenderStateBlock& overrides_;
  Ref<Material> overrideMaterial_;
  Ref<Material> fallbackMaterial_;
  std::span<const LocalLight> lights_;
  std::optional<DrawLights> itemLights_;  ///< Picked once an item is drawn on its own.
  DrawBatcher batcher_;
};

template <class Filter>
void DrawSorted(const DrawList& draws, std::span<const LocalLight> lights,
                const DrawingSettings& drawing, const Filter& accepts,
                const RenderStateBlock& overrides) {
  std::vector<SortKey> order;
  order.reserve(draws.items().size());
  for (const DrawItem& item : draws.items()) {
    if (accepts(item)) order.push_back(KeyOf(item, drawing.sortingSettings));
  }
  if (!std::ranges::is_sorted(order, std::less())) std::ranges::sort(order, std::less());

  ItemDrawer drawer(drawing, overrides, lights);
  for (const SortKey& key : order) drawer.Draw(*key.item);
  drawer.Finish();
}

}  // namespace

void ScopedRenderPass::Dispose() {
  auto& saved = Service<OpenScopes>().saved;
  const auto scope = saved.find(scopeId);
  if (scope == saved.end()) return;
  Service<Painter>().Restore(scope->second);
  saved.erase(scope, saved.end());
}

void RenderContext::SetupCameraProperties(const Ref<Camera>& camera) const {
  Service<Painter>().SetMatrices(camera->worldToCameraMatrix(), camera->projectionMatrix());
  Shader::globals().SetVector("kr_CameraPosition", Vector4::From(camera->transform()->position()));
  Shader::globals().SetVector("kr_ClipPlanes", {camera->nearClipPlane, camera->farClipPlane});
}

CullingResults RenderContext::Cull(const CullingParameters& parameters) const {
  return Service<Culling>().Cull(parameters);
}

void RenderContext::DrawRenderers(CullingResults results, const DrawingSettings& drawing,
                                  const FilteringSettings& filtering,
                                  const RenderStateBlock& overrides) const {
  const auto accepts = [&](const DrawItem& item) { return filtering.Accepts(item); };
  const Ref<const VisibleSet> visible = Service<Culling>().Find(results);
  DrawSorted(visible->draws, visible->localLights, drawing, accepts, overrides);
}

void RenderContext::DrawShadowCasters(const ShadowDrawingSettings& settings) const {
  const auto accepts = [&settings](const DrawItem& item) {
    return item.queue <= RenderQueue::kLastOpaque &&
           (item.renderingLayerMask & settings.renderingLayerMask) != 0 &&
           settings.splitData.Contains(*item.sortPoint);
  };
  DrawSorted(Service<Culling>().Find(settings.cullingResults)->draws, {},
             {.tags = {ShaderTagId::Named("DepthOnly")}}, accepts, {});
}

void RenderContext::ExecuteCommandBuffer(const Ref<CommandBuffer>& buffer) const {
  buffer->Execute();
}

void RenderContext::Submit() const {
  if (Device::IsStarted()) Device::Get().Flush();
}

ScopedRenderPass RenderContext::BeginRenderPass(const AttachmentDescriptor& color,
                                                const AttachmentDescriptor& depth) const {
  const ScopedRenderPass scope = {OpenScope()};
  RenderTargetBinding{color.target, depth.target}.Bind();
  Service<Painter>().Clear(depth.loadAction == TargetLoadAction::Clear,
                           color.loadAction == TargetLoadAction::Clear, color.clearColor,
                           depth.clearDepth);
  return scope;
}

ScopedSubPass RenderContext::BeginSubPass() const {
  return {OpenScope()};
}

}  // namespace kr
