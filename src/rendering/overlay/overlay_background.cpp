/*
 * Moves chosen renderers to a layer and a rendering mask of their own, and fades the intensity of
 * a renderer feature's material. `Register` saves what a renderer had and `Deregister` gives it
 * back. `Tween` sets the intensity at once or starts a fade; a fade in switches the feature on
 * when it starts, and a fade out switches it off when it ends and can then let go of all
 * registered renderers. Backups, cached lookups and the current fade sit in one shared
 * `OverlayState`, and the feature is reached through `feature()`, which follows changes of quality
 * level.
 */
#include "rendering/overlay/overlay_background.h"

#include <optional>
#include <unordered_map>

#include "base/service.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/layer_mask.h"
#include "platform/engine/services/log.h"
#include "platform/packages/tweening/tweens.h"
#include "rendering/config/rendering_layer_mask.h"
#include "rendering/objects/scriptable_renderer_extensions.h"
#include "rendering/overlay/overlay_background_renderer_feature.h"
#include "rendering/quality/render_quality_setting.h"

namespace kr {

namespace {

using Feature = OverlayBackgroundRendererFeature;

/// What a registered renderer had before.
struct LayerMaskBackup {
  // Lets `OwnLayerOf` find an entry made by another renderer on the same object.
  int objectId;
  int layer;
  uint32_t renderingLayerMask;
};

struct OverlayState {
  Ref<Feature> feature;
  // Negative until the layer's name has been found.
  int layer = -1;
  std::optional<uint32_t> mask;
  std::unordered_map<Ref<Renderer>, LayerMaskBackup> backups;
  Ref<tweening::Tween> fade;
  // The feature's setting from before a fade in, put back when a fade out ends.
  bool clearDepthOld = true;
};

OverlayState& State() {
  return Service<OverlayState>();
}

/// The layer that the object had before any of its renderers was registered.
int OwnLayerOf(const GameObject& object) {
  if (object.layer() != OverlayBackground::renderFeatureLayer()) return object.layer();
  // The layer belongs to the object, not to the renderer. Say an object on layer 5 has two
  // renderers and the overlay layer is 20: registering the first saves 5 and moves the object to
  // 20. The second then sees 20, but finds the first one's entry here and saves 5 as well. Without
  // this it would save 20, and restoring it could leave the object on the overlay layer.
  for (const auto& [renderer, backup] : State().backups) {
    if (backup.objectId == object.instanceId()) return backup.layer;
  }
  // No entry means that the object was on the overlay layer to begin with.
  return object.layer();
}

void Restore(const Ref<Renderer>& renderer, const LayerMaskBackup& backup) {
  // A renderer can be destroyed while it is registered, which leaves nothing to put back.
  if (!renderer) return;
  renderer->sceneObject().setLayer(backup.layer);
  renderer->renderingLayerMask = backup.renderingLayerMask;
}

void SwitchFeature(bool clearDepth, bool active) {
  if (const Ref<Feature> feature = OverlayBackground::feature()) {
    feature->setClearDepth(clearDepth);
    feature->SetActive(active);
  }
}

void BeginFadeIn(bool clearDepth) {
  if (const Ref<Feature> feature = OverlayBackground::feature()) {
    State().clearDepthOld = feature->clearDepth();
  }
  SwitchFeature(clearDepth, true);
}

void EndFadeOut(bool deregister) {
  SwitchFeature(State().clearDepthOld, false);
  // Lets go of every registered renderer, not only those that were registered for this fade.
  if (deregister) OverlayBackground::Deregister(true);
}

bool IsRunning(const Ref<tweening::Tween>& fade) {
  return fade && fade->isActive() && !fade->isComplete();
}

}  // namespace

Ref<Feature> OverlayBackground::feature() {
  const Ref<Feature> current = ScriptableRendererExtensions::GetRendererFeature<Feature>(
      *RenderQualitySetting::scriptableRenderer());
  if (!current) return nullptr;

  // Each quality level has a renderer of its own, and the overlay moves on as it stands.
  const Ref<Feature> previous = std::exchange(State().feature, current);
  if (previous && previous != current) {
    current->setClearDepth(previous->clearDepth());
    current->SetActive(previous->isActive());
    // Left on, the old feature could show the overlay again when its quality level returns, even
    // if the overlay had been switched off since.
    previous->SetActive(false);
  }
  return current;
}

Ref<Material> OverlayBackground::overrideMaterial() {
  const Ref<Feature> current = feature();
  return current ? current->overrideMaterial() : nullptr;
}

void OverlayBackground::setOverrideMaterial(const Ref<Material>& material) {
  if (const Ref<Feature> current = feature()) current->setOverrideMaterial(material);
}

float OverlayBackground::intensity() {
  const Ref<Material> material = overrideMaterial();
  return material ? material->GetFloat(kIntensityPropertyName) : 0;
}

void OverlayBackground::setIntensity(float intensity) {
  if (const Ref<Material> material = overrideMaterial()) {
    material->SetFloat(kIntensityPropertyName, intensity);
  }
}

int OverlayBackground::renderFeatureLayer() {
  int& layer = State().layer;
  // A found layer is kept, while a missing one is looked up again at each call.
  if (layer < 0) layer = LayerMask::NameToLayer(kLayerName);
  return layer;
}

uint32_t OverlayBackground::overlayBackgroundMask() {
  std::optional<uint32_t>& mask = State().mask;
  if (!mask) {
    // A zero is kept too, so the lookup and its error happen once.
    mask = RenderingLayerMask::NameToMask(kRenderingLayerName);
    if (mask == 0u) Log::Error("OverlayBackgroundMask == 0");
  }
  return *mask;
}

void OverlayBackground::Register(const Ref<GameObject>& object) {
  if (!object) return Log::Error("null gameobject");
  for (const auto& renderer : object->GetComponentsInChildren<Renderer>(true)) Register(renderer);
}

void OverlayBackground::Register(const ListRef<Ref<Renderer>>& renderers) {
  if (!renderers) return;
  for (const Ref<Renderer>& renderer : renderers) Register(renderer);
}

void OverlayBackground::Register(const Ref<Renderer>& renderer) {
  // Scripts keep lists across destroys, and one gone entry must not cost the rest their place.
  if (!renderer) return Log::Error("null or destroyed renderer skipped");
  const Ref<GameObject> object = renderer->gameObject();
  const uint32_t mask = overlayBackgroundMask();
  auto& backups = State().backups;
  // Saving again would store the overlay mask as the renderer's own, and it could never be
  // restored. If something has changed the mask since, the new value becomes the one to give back.
  if (backups.contains(renderer) && renderer->renderingLayerMask == mask) return;

  backups.insert_or_assign(renderer, LayerMaskBackup{object->instanceId(), OwnLayerOf(*object),
                                                     renderer->renderingLayerMask});
  // Without such a layer in the project the object stays where it is, and only the mask marks the
  // renderer.
  if (renderFeatureLayer() >= 0) object->setLayer(renderFeatureLayer());
  renderer->renderingLayerMask = mask;
}

void OverlayBackground::ReRegister() {
  for (const auto& [renderer, backup] : State().backups) {
    // Puts the mask back on renderers that still have an entry; their saved values and the
    // objects' layers are left alone.
    if (renderer) renderer->renderingLayerMask = overlayBackgroundMask();
  }
}

void OverlayBackground::Deregister(const Ref<GameObject>& object) {
  if (!object) return Log::Error("null gameobject");
  for (const auto& renderer : object->GetComponentsInChildren<Renderer>(true)) Deregister(renderer);
}

void OverlayBackground::Deregister(const ListRef<Ref<Renderer>>& renderers) {
  if (!renderers) return;
  for (const Ref<Renderer>& renderer : renderers) Deregister(renderer);
}

void OverlayBackground::Deregister(const Ref<Renderer>& renderer) {
  // A destroyed renderer still has its entry to drop; only a null one has nothing to do.
  if (!renderer.get()) return Log::Error("null renderer skipped");
  // Extracting drops the entry and hands over its values in one step; a renderer that was never
  // registered is passed over silently.
  if (const auto entry = State().backups.extract(renderer)) Restore(renderer, entry.mapped());
}

void OverlayBackground::Deregister(bool clear) {
  for (const auto& [renderer, backup] : State().backups) Restore(renderer, backup);
  // With `clear` false the entries stay, so `ReRegister` can still reach these renderers.
  if (clear) State().backups.clear();
}

bool OverlayBackground::Tween(float intensity, bool clearDepth, bool active) {
  if (!feature()) return false;
  setIntensity(intensity);
  SwitchFeature(clearDepth, active);
  return true;
}

Ref<tweening::Tween> OverlayBackground::Tween(float start, float target, float during, bool active,
                                              bool clearDepth, bool compele, bool deregister,
                                              const FadeCallback& completeCallback) {
  if (!feature()) return nullptr;
  setIntensity(start);
  // The interrupted fade only jumps to its end: its end actions would switch off and let go of
  // what the caller has just registered for this one.
  if (compele && IsRunning(State().fade)) {
    AbandonFade();
    completeCallback.Raise(active, false);
  }

  // Both functions look up the material at each step, so after a change of quality level the fade
  // goes on with the current feature's material.
  const Ref<tweening::Tween> fade = tweening::Tweens::To(
      [] { return intensity(); }, [](float value) { setIntensity(value); }, target, during);
  // `clearDepth` matters only for a fade in, and takes effect when the fade starts rather than at
  // this call. A fade out puts back the saved setting instead.
  if (active) fade->onStart = [clearDepth] { BeginFadeIn(clearDepth); };
  fade->onComplete = [active, deregister, completeCallback] {
    if (!active) EndFadeOut(deregister);
    // Emptied before the callback is raised: the callback may start another fade, and emptying it
    // afterwards would lose that one.
    State().fade = nullptr;
    completeCallback.Raise(active, true);
  };
  return State().fade = fade;
}

Ref<tweening::Tween> OverlayBackground::Tween(float target, float during, bool active,
                                              bool clearDepth, bool compele, bool deregister,
                                              const FadeCallback& completeCallback) {
  // Starts from the present intensity, which is 0 if there is no material.
  return Tween(intensity(), target, during, active, clearDepth, compele, deregister,
               completeCallback);
}

Ref<tweening::Tween> OverlayBackground::Tween(float target, float during, bool active,
                                              bool clearDepth, bool compele,
                                              const FadeCallback& completeCallback) {
  // Passes true for `deregister`, so a fade out ends by giving all registered renderers their old
  // layer and mask.
  return Tween(target, during, active, clearDepth, compele, true, completeCallback);
}

Ref<tweening::Tween> OverlayBackground::Tween(float target, float during, bool active,
                                              bool clearDepth,
                                              const FadeCallback& completeCallback) {
  // Passes true for `compele`, so a fade that is still running is cut short.
  return Tween(target, during, active, clearDepth, true, completeCallback);
}

void OverlayBackground::AbandonFade() {
  // The slot is emptied even if the fade has already ended, so a stale one is not kept.
  const Ref<tweening::Tween> fade = std::exchange(State().fade, nullptr);
  if (!IsRunning(fade)) return;
  // Completing runs this handler, so it has to be removed first.
  fade->onComplete = nullptr;
  fade->Complete();
}

}  // namespace kr
