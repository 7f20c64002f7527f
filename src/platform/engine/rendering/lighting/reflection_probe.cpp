/*
 * Keeps track of the enabled reflection probes, works out which of them share a renderer's
 * reflections, and draws a probe's surroundings into its cube map. Enabling a probe puts it in the
 * enabled list, which `Touching` searches, and then tells the listeners. `RenderProbe` draws
 * through a camera made for that one call and numbers the drawings that succeed, which is what
 * `IsFinishedRendering` compares against. The listeners live in a service, so they belong to no
 * single probe.
 */
#include "platform/engine/rendering/lighting/reflection_probe.h"

#include <algorithm>
#include <bit>

#include "base/members.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/lighting/render_settings.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/services/log.h"

namespace kr {

namespace {

struct ProbeListeners {
  Action<Ref<ReflectionProbe>, ReflectionProbeEvent> probeChanged;
  Action<Ref<CubeMap>> defaultReflectionSet;
};

}  // namespace

void ReflectionProbe::Reflect(MemberTable& members) {
  members.Field<&ReflectionProbe::size>("size");
  members.Field<&ReflectionProbe::texture>("texture");
  members.Field<&ReflectionProbe::center>("center");
  members.Field<&ReflectionProbe::importance>("importance");
  members.Field<&ReflectionProbe::blendDistance>("blendDistance");
  members.Field<&ReflectionProbe::clearFlags>("clearFlags");
  members.Field<&ReflectionProbe::backgroundColor>("backgroundColor");
  members.Field<&ReflectionProbe::cullingMask>("cullingMask");
  members.Field<&ReflectionProbe::nearClipPlane>("nearClipPlane");
  members.Field<&ReflectionProbe::farClipPlane>("farClipPlane");
  members.Field<&ReflectionProbe::intensity>("intensity");
  members.Field<&ReflectionProbe::boxProjection>("boxProjection");
  members.Field<&ReflectionProbe::mode>("mode");
  members.Field<&ReflectionProbe::refreshMode>("refreshMode");
  members.Field<&ReflectionProbe::timeSlicingMode>("timeSlicingMode");
  members.Field<&ReflectionProbe::hdr>("hdr");
  members.Field<&ReflectionProbe::shadowDistance>("shadowDistance");
  members.Field<&ReflectionProbe::bakedTexture>("bakedTexture");
  members.Field<&ReflectionProbe::customBakedTexture>("customBakedTexture");
  members.Field<&ReflectionProbe::resolution_>("resolution");
}

Action<Ref<ReflectionProbe>, ReflectionProbeEvent>& ReflectionProbe::probeChanged() {
  return Service<ProbeListeners>().probeChanged;
}

Action<Ref<CubeMap>>& ReflectionProbe::defaultReflectionSet() {
  return Service<ProbeListeners>().defaultReflectionSet;
}

std::vector<ReflectionProbeBlendInfo> ReflectionProbe::Touching(const Bounds& bounds) {
  std::vector<ReflectionProbeBlendInfo> shares;
  int mostImportant = 0;
  for (const Ref<ReflectionProbe>& probe : EnabledList<ReflectionProbe>::All()) {
    const Bounds box = probe->bounds();
    const float blend = std::max(probe->blendDistance, 0.f);
    // The blend distance is added on both sides of the box, hence the doubling: a size of 1 with a
    // blend of 1 reaches 3 along each axis. A negative distance counts as 0 and cannot shrink the
    // box.
    const Bounds reach =
        Bounds::FromCenterAndSize(box.center, box.size() + Vector3::one() * 2 * blend);
    if (!reach.Intersects(bounds)) continue;
    // A more important probe throws out those gathered so far. The check for an empty list lets
    // the first probe in even if its importance is 0 or less. Importances of 1, 3, 2 and 3 leave
    // the two probes of 3, with a weight of 0.5 each.
    if (shares.empty() || probe->importance > mostImportant) {
      shares.clear();
      mostImportant = probe->importance;
    }
    if (probe->importance == mostImportant) shares.push_back({probe});
  }
  for (ReflectionProbeBlendInfo& share : shares) share.weight = 1.f / shares.size();
  return shares;
}

Ref<CubeMap> ReflectionProbe::defaultTexture() {
  const RenderSettings& settings = RenderSettings::Get();
  if (settings.defaultReflectionMode != DefaultReflectionMode::Custom) return nullptr;
  return settings.customReflection();
}

Vector4 ReflectionProbe::defaultTextureHdrDecodeValues() {
  return {RenderSettings::Get().reflectionIntensity, 1, 0, 0};
}

Bounds ReflectionProbe::bounds() const {
  // Only the object's position counts. Its rotation and scale do not change the box, which stays
  // aligned with the world's axes.
  return Bounds::FromCenterAndSize(transform()->position() + center, size);
}

int ReflectionProbe::RenderProbe() {
  RequireAlive();
  // A texture of the right width is drawn over in place, so whoever holds it sees the new picture.
  // After a change of resolution a new one takes its place, even if the drawing then fails.
  if (!texture || texture->width() != resolution_) {
    texture = New<CubeMap>(resolution_, PixelFormat::RGBA8);
  }
  const Ref<GameObject> owner = GameObject::Create("Reflection probe camera");
  const Ref<Camera> camera = owner->AddComponent<Camera>();
  // The camera is there only for the explicit drawing below, so it is switched off at once.
  camera->setEnabled(false);
  // Destroys the camera's object on every way out, be it success, the early return of 0 or an
  // exception. It holds a reference to `owner`, which must therefore be declared before it.
  struct Remove {
    const Ref<GameObject>& owner;
    ~Remove() { EngineObject::DestroyImmediate(owner); }
  } remove{owner};

  camera->transform()->setPosition(transform()->position());
  camera->cameraType = CameraType::Reflection;
  // There is no sky to clear to here, so a probe that would show one gets black.
  camera->backgroundColor =
      clearFlags == ReflectionProbeClearFlags::SolidColor ? backgroundColor : Color::black();
  camera->cullingMask = cullingMask;
  camera->nearClipPlane = nearClipPlane;
  camera->farClipPlane = farClipPlane;
  if (!camera->RenderToCubemap(texture)) return 0;
  // Counting up before returning makes the first number 1, which leaves 0 free to mean failure. A
  // failed drawing uses up no number.
  return ++lastRender_;
}

void ReflectionProbe::setResolution(int resolution) {
  // Clamping comes first, so the cast never sees a negative number and rounding up cannot pass
  // 1024: 5 gives 16, 100 gives 128 and 2000 gives 1024. The texture itself changes only at the
  // next `RenderProbe`.
  resolution_ =
      static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::clamp(resolution, 16, 1024))));
}

// These values repeat the initialisers of the fields in the class, so a changed default has to be
// changed in both places. The drawing count also stays, so numbers handed out earlier still count
// as finished.
void ReflectionProbe::Reset() {
  size = Vector3::one();
  center = {};
  importance = 1;
  blendDistance = 1;
  clearFlags = ReflectionProbeClearFlags::Skybox;
  backgroundColor = Color::black();
  cullingMask = -1;
  nearClipPlane = 0.3f;
  farClipPlane = 1000;
  intensity = 1;
  boxProjection = false;
  mode = ReflectionProbeMode::Baked;
  refreshMode = ReflectionProbeRefreshMode::OnAwake;
  timeSlicingMode = ReflectionProbeTimeSlicingMode::AllFacesAtOnce;
  hdr = true;
  shadowDistance = 100;
  resolution_ = 128;
}

void ReflectionProbe::OnEnable() {
  EnabledList<ReflectionProbe>::Add(this);
  // Raised after the list has changed, so a listener that calls `Touching` can already find this
  // probe. In `OnDisable` it is likewise already gone.
  RaiseGuarded(probeChanged(), Ref(this), ReflectionProbeEvent::Added);
}

void ReflectionProbe::OnDisable() {
  EnabledList<ReflectionProbe>::Remove(this);
  RaiseGuarded(probeChanged(), Ref(this), ReflectionProbeEvent::Removed);
}

}  // namespace kr
