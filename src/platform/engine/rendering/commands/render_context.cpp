/*
 * Turns a culled set of items into an ordered series of draws, and keeps the render passes that
 * they land in. A draw call filters the visible items, gives each a sort key, sorts the keys and
 * hands the items in that order to a drawer, which batches them or issues them one by one through
 * the painter. Beginning a pass saves the painter's state under a new id before binding the pass's
 * target, and disposing of the pass restores that state. The painter and the table of open scopes
 * are services, so a context holds neither itself.
 */
#include "platform/engine/rendering/commands/render_context.h"

#include <algorithm>
#include <cmath>

#include "base/members.h"
#include "platform/engine/rendering/commands/command_buffer.h"
#include "platform/engine/rendering/commands/culling.h"
#include "platform/engine/rendering/commands/draw_batcher.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/components/sorting_layer.h"
#include "platform/engine/rendering/device/device.h"
#include "platform/engine/rendering/lighting/render_settings.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/pipeline/render_loop.h"
#include "platform/engine/scene/frame_lists.h"
#include "platform/engine/scene/scripted_behaviour.h"
#include "platform/engine/scene/transform.h"

namespace kr {

namespace {

// Compared field by field in the order of declaration, so a lower sorting layer outranks any
// distance and the fields must not be reordered. The item's address comes last: two different
// items never tie, which leaves the unstable sort one possible result.
struct SortKey {
  int sortingLayer = 0;
  int sortingOrder = 0;
  int queue = 0;
  float distance = 0;
  const DrawItem* item;

  auto operator<=>(const SortKey&) const = default;
};

/// The painter's state from before each scope that is still open, by the scope's id, and the
/// attachments of the last pass that named several.
struct OpenScopes {
  std::map<int, Painter::State> saved;
  int lastId = 0;
  std::vector<AttachmentDescriptor> attachments;
  int depthIndex = -1;
};

// Remembers the painter's present state, so it must run before the target is changed. Ids start at
// 1 and grow, which makes the map's first entry the oldest scope and leaves id 0, that of a
// default scope, matching none.
int OpenScope() {
  constexpr size_t kMostKept = 64;  // Against a script that never disposes of its scopes.
  auto& [saved, lastId, attachments, depthIndex] = Service<OpenScopes>();
  // Disposing of the scope that is forgotten here finds no entry later and does nothing.
  if (saved.size() == kMostKept) saved.erase(saved.begin());
  saved[++lastId] = Service<Painter>().state();
  return lastId;
}

float DistanceOf(const DrawItem& item, const SortingSettings& sorting) {
  const float distance = sorting.DistanceTo(*item.sortPoint);
  // A NaN is neither less nor greater than any number, which would break the strict ordering that
  // the sort relies on.
  return std::isnan(distance) ? 0 : distance;
}

// A criterion that is not asked for leaves its field at 0 in every key, so that field decides
// nothing.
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
  // Negated so that ascending order puts the farthest first: distances 2 and 5 become -2 and -5,
  // and -5 sorts ahead. If both directions are asked for, this one holds, being assigned last.
  if (sortsBy(SortingCriteria::BackToFront)) key.distance = -DistanceOf(item, sorting);
  return key;
}

/// Draws items with those of their passes that the settings ask for, each with the point and spot
/// lights that reach it, and with the state block that its tag picks, if any.
class ItemDrawer {
 public:
  // Keeps references to the settings and the blocks and a view of the lights, so all three must
  // outlive the drawer.
  ItemDrawer(const DrawingSettings& drawing, const TaggedStateBlocks& blocks,
             std::span<const LocalLight> lights)
      : drawing_(drawing),
        blocks_(blocks),
        overrideMaterial_(drawing.overrideMaterial()),
        fallbackMaterial_(drawing.fallbackMaterial()),
        lights_(drawing.Gives(PerObjectData::LightData) ? lights : std::span<const LocalLight>()) {}

  // Tags are matched against the item's own material even when an override material is set, so the
  // override replaces only what would have been drawn anyway. The fallback material serves items
  // of which no pass matched.
  void Draw(const DrawItem& given) {
    const DrawItem& item = WithoutOmitted(given);
    const Material& material = *item.material;
    itemLights_.reset();
    bool tagged = false;
    for (int pass = 0; pass < material.passCount(); ++pass) {
      const ShaderTagId tag = {material.shader()->definition().passes[pass].tag.value};
      if (std::ranges::find(drawing_.tags, tag) == drawing_.tags.end()) continue;
      const RenderStateBlock& overrides = blocks_.For(material, tag);
      // Leaves at the first match: an item with three matching passes gets one call with the
      // override, not three.
      if (overrideMaterial_)
        return DrawAlone(item, *overrideMaterial_, drawing_.overrideMaterialPass, overrides);

      tagged = true;
      // The batcher is given no state block, so an item whose block replaces anything has to be
      // drawn on its own.
      if (drawing_.batches() && overrides.mask == RenderStateMask::Nothing &&
          DrawBatcher::Accepts(item)) {
        batcher_.Add(item);
      } else {
        DrawAlone(item, material, pass, overrides);
      }
    }
    if (!tagged && fallbackMaterial_) DrawAlone(item, *fallbackMaterial_, 0, blocks_.fallback);
  }

  void Finish() { batcher_.Flush(); }

 private:
  /// The item, or a copy of it without what the settings leave out.
  const DrawItem& WithoutOmitted(const DrawItem& item) {
    if (item.lightmapIndex < 0 || drawing_.Gives(PerObjectData::Lightmaps)) return item;
    unlit_ = item;
    unlit_.lightmapIndex = -1;
    return unlit_;
  }

  void DrawAlone(const DrawItem& item, const Material& material, int pass,
                 const RenderStateBlock& overrides) {
    // What is batched so far comes earlier in the sorted order, so it has to be issued before this
    // item.
    batcher_.Flush();
    if (!itemLights_ && !lights_.empty()) {
      // Kept for the item's further passes, until Draw resets it for the next item.
      itemLights_ = DrawLights::Pick(lights_, item.worldBounds, item.layer);
    }
    Service<Painter>().Draw(item, material, pass, overrides, itemLights_ ? &*itemLights_ : nullptr);
  }

  const DrawingSettings& drawing_;
  const TaggedStateBlocks& blocks_;
  Ref<Material> overrideMaterial_;
  Ref<Material> fallbackMaterial_;
  std::span<const LocalLight> lights_;
  std::optional<DrawLights> itemLights_;  ///< Picked once an item is drawn on its own.
  DrawItem unlit_;
  DrawBatcher batcher_;
};

// The keys point into the list, which must stay unchanged until the last item is drawn.
template <class Filter>
void DrawSorted(const DrawList& draws, std::span<const LocalLight> lights,
                const DrawingSettings& drawing, const Filter& accepts,
                const TaggedStateBlocks& overrides) {
  std::vector<SortKey> order;
  order.reserve(draws.items().size());
  for (const DrawItem& item : draws.items()) {
    if (accepts(item)) order.push_back(KeyOf(item, drawing.sortingSettings));
  }
  if (!std::ranges::is_sorted(order, std::less())) std::ranges::sort(order, std::less());

  ItemDrawer drawer(drawing, overrides, lights);
  for (const SortKey& key : order) drawer.Draw(*key.item);
  // Issues what still waits in the batcher, since no further item will flush it.
  drawer.Finish();
}

}  // namespace

// A value's position picks the block. With three values and two blocks, a match on the third has
// position 2, which is past the blocks, and gets the fallback. Of duplicate values the first
// counts.
const RenderStateBlock& TaggedStateBlocks::For(const Material& material,
                                               ShaderTagId passTag) const {
  if (values.empty()) return fallback;
  const ShaderTagId value =
      isPassTag ? passTag : ShaderTagId::Named(material.GetTag(std::string(name.name().text())));
  const auto found = std::ranges::find(values, value);
  return found == values.end() || found - values.begin() >= std::ssize(blocks)
             ? fallback
             : blocks[found - values.begin()];
}

PixelFormat AttachmentDescriptor::graphicsFormat() const {
  RenderTextureDescriptor texels;
  texels.format = format;
  return texels.graphicsFormat();
}

// Also closes the scopes opened after this one: with 3, 4 and 5 open, disposing of 4 restores the
// state from before 4 and leaves only 3. Disposing of 5 afterwards, or of 4 again, does nothing.
void ScopedRenderPass::Dispose() {
  auto& saved = Service<OpenScopes>().saved;
  const auto scope = saved.find(scopeId);
  if (scope == saved.end()) return;
  Service<Painter>().Restore(scope->second);
  saved.erase(scope, saved.end());
}

// The matrices belong to the painter's state and go back when an enclosing scope ends; the two
// shader globals are not part of it and stay until they are set again.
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
  // With no values to match, the lookup returns the fallback for every pass.
  DrawRenderers(results, drawing, filtering, TaggedStateBlocks{.fallback = overrides});
}

void RenderContext::DrawRenderers(CullingResults results, const DrawingSettings& drawing,
                                  const FilteringSettings& filtering,
                                  const TaggedStateBlocks& blocks) const {
  const auto accepts = [&](const DrawItem& item) { return filtering.Accepts(item); };
  // Holds on to the visible set while the sort keys point into it.
  const Ref<const VisibleSet> visible = Service<Culling>().Find(results);
  DrawSorted(visible->draws, visible->localLights, drawing, accepts, blocks);
}

// Takes items whose layer mask shares at least one bit with the settings' and whose sort point
// lies in the split. No lights are handed on.
void RenderContext::DrawShadowCasters(const ShadowDrawingSettings& settings) const {
  const auto accepts = [&settings](const DrawItem& item) {
    return item.queue <= RenderQueue::kLastOpaque &&
           (item.renderingLayerMask & settings.renderingLayerMask) != 0 &&
           settings.splitData.Contains(*item.sortPoint);
  };
  DrawSorted(Service<Culling>().Find(settings.cullingResults)->draws, {},
             {.tags = {ShaderTagId::Named("DepthOnly")}}, accepts, TaggedStateBlocks());
}

void RenderContext::ExecuteCommandBuffer(const Ref<CommandBuffer>& buffer) const {
  buffer->Execute();
}

void RenderContext::ExecuteCommandBufferAsync(const Ref<CommandBuffer>& buffer,
                                              ComputeQueueType /*queue*/) const {
  buffer->Execute();
}

void RenderContext::Submit() const {
  // Before the device is started there is nothing to flush.
  if (Device::IsStarted()) Device::Get().Flush();
}

ScopedRenderPass RenderContext::BeginRenderPass(const AttachmentDescriptor& color,
                                                const AttachmentDescriptor& depth) const {
  const ScopedRenderPass scope = {OpenScope()};
  RenderTargetBinding{color.target, depth.target}.Bind();
  // Clearing works on the current target inside its viewport, so it has to follow the binding,
  // which resets the viewport.
  Service<Painter>().Clear(depth.loadAction == TargetLoadAction::Clear,
                           color.loadAction == TargetLoadAction::Clear, color.clearColor,
                           depth.clearDepth);
  return scope;
}

ScopedRenderPass RenderContext::BeginRenderPass(int width, int height, int samples,
                                                std::span<const AttachmentDescriptor> attachments,
                                                int depthIndex) const {
  if (width <= 0 || height <= 0 || samples <= 0) {
    throw ArgumentOutOfRangeException("A pass needs a size and at least one sample.");
  }
  if (depthIndex != -1) CheckIndex(depthIndex, attachments.size());
  // The first attachment that is not the depth one: with depthIndex 0 that is attachment 1, with
  // -1 it is attachment 0. A list holding only the depth attachment finds none.
  const auto color = std::ranges::find_if(attachments, [&](const AttachmentDescriptor& each) {
    return &each - attachments.data() != depthIndex;
  });
  if (color == attachments.end()) throw ArgumentException("A pass needs a colour attachment.");

  auto& scopes = Service<OpenScopes>();
  // Copied, since sub-passes look attachments up by index after the caller's span may be gone.
  scopes.attachments.assign(attachments.begin(), attachments.end());
  scopes.depthIndex = depthIndex;
  // The default descriptor does not ask for a clear, so a pass without depth clears none.
  return BeginRenderPass(*color, depthIndex < 0 ? AttachmentDescriptor() : attachments[depthIndex]);
}

ScopedSubPass RenderContext::BeginSubPass() const {
  return {OpenScope()};
}

ScopedSubPass RenderContext::BeginSubPass(std::span<const int> colors,
                                          bool /*isDepthReadOnly*/) const {
  const auto& scopes = Service<OpenScopes>();
  if (colors.empty()) throw ArgumentException("A sub-pass needs a colour attachment.");
  const AttachmentDescriptor& color =
      scopes.attachments[CheckIndex(colors[0], scopes.attachments.size())];
  const RenderTargetId depth =
      scopes.depthIndex < 0 ? RenderTargetId() : scopes.attachments[scopes.depthIndex].target;
  // Opened only after the indices are checked, so a rejected call leaves no scope behind.
  const ScopedSubPass scope = {OpenScope()};
  RenderTargetBinding{color.target, depth}.Bind();
  return scope;
}

void RenderContext::EndRenderPass() const {
  const auto& saved = Service<OpenScopes>().saved;
  // The highest id is the scope opened last. With none open the call does nothing.
  if (!saved.empty()) ScopedRenderPass{saved.rbegin()->first}.Dispose();
}

void RenderContext::DrawUIOverlay(const Ref<Camera>& camera) const {
  if (!camera) ThrowArgumentNull("camera");
  Service<RenderLoop>().DrawOverlayOverTarget();
}

void RenderContext::InvokeOnRenderObjectCallback() const {
  FrameLists::Get().ForEachBehaviour([](ScriptedBehaviour& behaviour) {
    const MethodInfo* callback = behaviour.GetType().members().FindMethodFor("OnRenderObject", {});
    if (callback) callback->Invoke(&behaviour, {});
  });
}

void RenderContext::DrawSkybox(const Ref<Camera>& camera) const {
  if (!camera) ThrowArgumentNull("camera");
  const Ref<Material> sky = RenderSettings::Get().skybox;
  if (!sky) return;
  // A quad on the far plane, where only what nothing was drawn over passes the depth test.
  constexpr RenderStateBlock kBehindEverything = {
      .mask = RenderStateMask::Depth,
      .depthState = {.writes = 0, .compareFunction = CompareFunction::LessEqual}};
  // Puts the caller's matrices back on return, as the quad is drawn with identity ones.
  const PainterScope painter;
  painter->SetMatrices(Matrix4x4::identity(), Matrix4x4::identity());
  // Where depth is still at the cleared 1, the test 1 <= 1 passes; where something was drawn at
  // 0.4, 1 <= 0.4 fails.
  painter->Draw({.mesh = painter->fullScreenQuad(), .matrix = Matrix4x4::Translate({0, 0, 1})},
                *sky, -1, kBehindEverything);
}

}  // namespace kr
