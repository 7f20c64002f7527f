/*
 * Works out what one camera's view reaches and stores it as a numbered result for the rest of the
 * frame. Cull finds the camera by its id, gathers draws from the renderers, the queue and the
 * sources, trims them by layer distance, then adds lights and probes if the options ask for them.
 * The caller gets only a number, which Find and Edit turn back into the stored set. EndFrame must
 * follow the last use of those numbers, since it drops the sets, makes their numbers stale and
 * settles which renderers count as visible.
 */
#include "platform/engine/rendering/commands/culling.h"

#include <algorithm>
#include <cfloat>
#include <numeric>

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

/// What a light lights of the view that `toClip` maps, from (0, 0) to (1, 1).
Rect ScreenRectOf(const Matrix4x4& toClip, Vector3 center, float range) {
  // Starting from the opposite edges also settles a light wholly off screen: with corners from 1.2
  // to 1.5 in x, low stays 1 and high is cut to 1, which leaves a width of 0.
  Vector2 low = Vector2::one();
  Vector2 high = Vector2::zero();
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of `corner` pick the signs: 5 is binary 101, so x and z get +range and y gets
    // -range.
    const Vector3 offset = {corner & 1 ? range : -range, corner & 2 ? range : -range,
                            corner & 4 ? range : -range};
    const Vector4 clip = toClip * Vector4::From(center + offset, 1);
    // Tested before the divisions below, and as a negation so that a NaN leaves here too.
    if (!(clip.w > 0)) return {0, 0, 1, 1};  // Behind the eye, so the view is reached anywhere.
    const Vector2 seen = {(clip.x / clip.w + 1) / 2, (clip.y / clip.w + 1) / 2};
    low = Vector2::Min(low, seen);
    high = Vector2::Max(high, seen);
  }
  low = Vector2::Max(low, Vector2::zero());
  high = Vector2::Min(high, Vector2::one());
  return Rect::From(low, Vector2::Max(high - low, Vector2::zero()));
}

// The rectangle comes from the matrix and the flags from the planes, so both must describe the
// same view; setCullingMatrix changes them together for that reason.
VisibleLight Describe(const Ref<Light>& light, const Matrix4x4& place,
                      const CullingParameters& from) {
  VisibleLight visible = {InstanceIds::Of(light), light->type, light->color * light->intensity,
                          place};
  visible.range = light->range;
  visible.spotAngle = light->spotAngle;
  if (light->type == LightType::Directional) {
    visible.screenRect = {0, 0, 1, 1};
    return visible;
  }
  visible.screenRect = ScreenRectOf(from.matrix, place.position(), light->range);
  // The light's sphere crosses a plane when its centre is nearer to it than its range, on either
  // side: 3 away with a range of 5 counts, exactly 5 does not. Plane 4 gives bit 1 and plane 5
  // gives bit 2, so crossing both gives 3.
  const auto reaches = [&](const Plane& plane) {
    return std::abs(plane.GetDistanceToPoint(place.position())) < light->range;
  };
  const int near = reaches(from.cameraProperties.planes[4]) ? 1 : 0;
  const int far = reaches(from.cameraProperties.planes[5]) ? 2 : 0;
  visible.flags = VisibleLightFlags(near | far);
  return visible;
}

// A negative limit means none, and 0 lets no light in. The limit keeps the first lights in the
// order of the enabled list, not the brightest or nearest; baked lights and those out of reach do
// not use it up.
void AddLightsIn(const Frustum& frustum, const CullingParameters& parameters, VisibleSet& visible) {
  const size_t most = parameters.maximumVisibleLights < 0
                          ? SIZE_MAX
                          : static_cast<size_t>(parameters.maximumVisibleLights);
  for (const Ref<Light>& light : EnabledList<Light>::All()) {
    if (visible.lights.size() == most) break;
    const Matrix4x4 place = light->transform()->localToWorldMatrix();
    const bool isLocal = light->type != LightType::Directional;
    const bool reaches =
        !isLocal || frustum.Overlaps({place.position(), Vector3::one() * light->range});
    if (!reaches || light->bakingOutput.isBaked) continue;
    visible.lights.push_back(Describe(light, place, parameters));
    // Directional lights are left out here, so an index into `lights` is not an index into
    // `localLights`.
    if (isLocal) visible.localLights.push_back(LocalLight::Of(*light, place));
  }
}

std::vector<VisibleReflectionProbe> ProbesIn(const Frustum& frustum,
                                             ReflectionProbeSortingCriteria order) {
  std::vector<VisibleReflectionProbe> visible;
  for (const Ref<ReflectionProbe>& probe : EnabledList<ReflectionProbe>::All()) {
    const Bounds bounds = probe->bounds();
    if (!frustum.Overlaps(bounds)) continue;
    const Matrix4x4 place = probe->transform()->localToWorldMatrix();
    visible.push_back({.probeId = InstanceIds::Of(probe),
                       .bounds = bounds,
                       .localToWorld = place,
                       .center = bounds.center - place.position()});
  }
  // Compares squared diagonals, not volumes: a 2 by 2 by 2 box gives 12 and a 1 by 1 by 5 box
  // gives 27, so the cube counts as smaller although it holds more.
  const auto size = [](const VisibleReflectionProbe& probe) {
    return probe.bounds.size().sqrMagnitude();
  };
  // The most important come first, and then the smallest, which are the most particular.
  const auto before = [&](const VisibleReflectionProbe& a, const VisibleReflectionProbe& b) {
    const bool byImportance = order == ReflectionProbeSortingCriteria::Importance ||
                              order == ReflectionProbeSortingCriteria::ImportanceThenSize;
    if (byImportance && a.importance != b.importance) return a.importance > b.importance;
    return order != ReflectionProbeSortingCriteria::Importance && size(a) < size(b);
  };
  // The sort is stable, so probes that compare equal stay in the order of the enabled list.
  if (order != ReflectionProbeSortingCriteria::None) std::ranges::stable_sort(visible, before);
  return visible;
}

bool HasOption(const CullingParameters& parameters, CullingOptions option) {
  return (static_cast<int>(parameters.cullingOptions) & static_cast<int>(option)) != 0;
}

/// The first `planeCount` planes; the others let everything through.
Frustum CullingFrustum(const CullingParameters& parameters) {
  // With a zero normal the point drops out of the distance, which is then FLT_MAX everywhere and
  // so always on the inner side.
  constexpr Plane kOpen = {Vector3::zero(), FLT_MAX};
  Frustum frustum = {parameters.cameraProperties.planes};
  // A count of 4 opens planes 4 and 5, and a count of 6 opens none.
  for (int side = std::clamp(parameters.planeCount, 0, 6); side < 6; ++side) {
    frustum.planes[side] = kOpen;
  }
  return frustum;
}

/// Leaves out what lies farther from the origin than its layer's distance.
void KeepWithinLayerDistances(DrawList& draws, const CullingParameters& parameters) {
  const auto& distances = parameters.layerDistances;
  if (std::ranges::none_of(distances, [](float distance) { return distance > 0; })) return;
  draws.RemoveIf([&](const DrawItem& item) {
    // A layer whose distance is 0 or less has no limit. The distance is taken to the item's sort
    // point, not to its bounds, so a large object goes all at once.
    const float most = distances[static_cast<size_t>(item.layer) % distances.size()];
    return most > 0 && Vector3::Distance(*item.sortPoint, parameters.origin) > most;
  });
}

std::vector<int> InOrder(size_t count) {
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  return order;
}

}  // namespace

Culling::Culling() {
  Service<RenderLoop>();  // It ends the frame.
}

// The item stays queued until EndFrame, so each later Cull for a matching camera picks it up
// again; results already made do not change.
void Culling::Queue(DrawItem item, const Ref<Camera>& camera) {
  queued_.push_back({std::move(item), camera});
}

CullingResults Culling::Cull(const CullingParameters& parameters) {
  const Ref<Camera> camera = InstanceIds::Find<Camera>(parameters.cameraProperties.cameraId);
  if (!camera) throw ArgumentException("The culling parameters are not those of a live camera.");
  const Frustum frustum = CullingFrustum(parameters);

  const Ref<VisibleSet> visible = New<VisibleSet>();
  visible->draws = DrawList(camera, parameters.cullingMask, frustum);
  CollectRenderers(visible->draws);
  CollectOthers(visible->draws);
  // Runs after both collectors, so queued items and those from sources are cut by distance too.
  KeepWithinLayerDistances(visible->draws, parameters);
  if (camera->replacementShader()) {
    visible->draws.ReplaceMaterials(New<Material>(camera->replacementShader()),
                                    camera->replacementTag().text());
  }
  if (HasOption(parameters, CullingOptions::NeedsLighting)) {
    AddLightsIn(frustum, parameters, *visible);
  }
  if (HasOption(parameters, CullingOptions::NeedsReflectionProbes)) {
    visible->probes = ProbesIn(frustum, parameters.reflectionProbeSortingCriteria);
  }
  // Both maps start by sending each entry to its own index, and are as long as their lists.
  // Replacing a map relies on that length.
  visible->lightIndexMap = InOrder(visible->lights.size());
  visible->probeIndexMap = InOrder(visible->probes.size());

  // Stored first, so the new set counts in the size: with a first id of 5 and two sets already
  // there, the third gets 5 + 3 - 1 = 7, and Find takes 7 - 5 = 2 as its index.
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

// The reference outlives the temporary Ref because `results_` still holds the set, but only until
// EndFrame. The cast is allowed since Cull makes the set as a non-const object.
VisibleSet& Culling::Edit(CullingResults results) const {
  return const_cast<VisibleSet&>(*Find(results));
}

void Culling::EndFrame() {
  // Must come before the clear, which would make the size 0 and let old ids name new sets. After
  // three results from id 1 the next is 4, and ids 1 to 3 fall below the range that Find accepts.
  firstResultId_ += static_cast<int>(results_.size());
  results_.clear();
  queued_.clear();

  // Each renderer is judged once for the frame, by all the cameras that drew.
  const auto endFrame = [](Renderer& renderer) {
    const Renderer::Offers offers = std::exchange(renderer.offersThisFrame_, {});
    renderer.hadNothingToDraw_ = offers == Renderer::Offers::Nothing;
    // Resets the mark for the next frame and matches only renderers whose visibility changed.
    return std::exchange(renderer.seenThisFrame_, false) != renderer.visible_;
  };
  for (const Ref<Renderer>& renderer : EnabledList<Renderer>::Matching(endFrame)) {
    // A match means that the frame's answer differs from `visible_`, so flipping it gives the
    // right value even though the mark is already reset.
    if (renderer->isActiveAndEnabled()) renderer->setVisible(!renderer->visible_);
  }
}

void Culling::CollectRenderers(DrawList& draws) {
  // A separate list, so a renderer that changes the enabled list while it adds its draws does not
  // disturb the loop.
  const std::vector<Ref<Renderer>> renderers = EnabledList<Renderer>::All();
  draws.Reserve(renderers.size());
  for (const Ref<Renderer>& renderer : renderers) {
    if (!renderer->isActiveAndEnabled() || !draws.Shows(renderer->sceneObject().layer())) continue;
    if (renderer->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;

    const size_t before = draws.items().size();
    Guarded([&] { renderer->CollectDraws(draws); });
    // Only set here, never cleared, so being drawn for one camera is enough for the whole frame. A
    // renderer that added no items is not marked.
    if (draws.items().size() > before) renderer->seenThisFrame_ = true;
  }
}

void Culling::CollectOthers(DrawList& draws) const {
  for (const auto& [item, camera] : queued_) {
    if (!camera.object() || camera == draws.camera()) draws.Add(item);
  }
  // Loops over a copy, since a source may add another, which could move the vector's storage. The
  // new one is first called by the next Cull.
  for (const DrawSources::Source& source : std::vector(sources_)) Guarded([&] { source(draws); });
}

}  // namespace kr
