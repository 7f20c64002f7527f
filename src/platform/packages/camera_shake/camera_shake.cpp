/*
 * Keeps a list of running shakes and turns them, in each late update, into one summed displacement
 * of the target cameras and the GUI area. `Shake` appends to the list; `LateUpdate` advances it,
 * retires what is over and displaces the cameras through the shared `DisplacedPoses` service,
 * which puts them back in the GUI phase. Cancelling and running out both end in `RetireShakes`,
 * which resets the GUI area and runs the callbacks. Advancing has to come before retiring, and
 * retiring before displacing, or a finished shake would still move the cameras.
 */
#include "platform/packages/camera_shake/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "base/members.h"
#include "platform/engine/math/math.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/services/gui_area.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/random.h"
#include "platform/engine/services/screen.h"
#include "platform/engine/services/time.h"
#include "platform/packages/camera_shake/displaced_poses.h"

namespace kr {
namespace {

constexpr float kFullTurn = 2 * Math::kPi;

float RandomSign() {
  return Random::value() < 0.5f ? -1 : 1;
}

// Both offsets are multiplied by the height, so equal shares move the GUI by equal pixels on both
// axes whatever the aspect ratio: 0.1 at a height of 1080 is 108 pixels. The size stays that of
// the screen.
Rect ScreenMovedBy(Vector3 screenHeights) {
  const auto height = static_cast<float>(Screen::height());
  return {screenHeights.x * height, screenHeights.y * height, static_cast<float>(Screen::width()),
          height};
}

}  // namespace

void CameraShake::Reflect(MemberTable& members) {
  members.Field<&CameraShake::cameras>("cameras");
  members.Field<&CameraShake::settings>("settings");
}

void ShakeSettings::Reflect(MemberTable& members) {
  members.Field<&ShakeSettings::axes>("axes");
  members.Field<&ShakeSettings::swings>("swings");
  members.Field<&ShakeSettings::positionAmount>("positionAmount");
  members.Field<&ShakeSettings::rotationAmount>("rotationAmount");
  members.Field<&ShakeSettings::distance>("distance");
  members.Field<&ShakeSettings::speed>("speed");
  members.Field<&ShakeSettings::decay>("decay");
  members.Field<&ShakeSettings::guiFactor>("guiFactor");
  members.Field<&ShakeSettings::followsTimeScale>("followsTimeScale");
}

Array<Ref<CameraShake>> CameraShake::GetEnabled() {
  std::vector<Ref<CameraShake>> enabled;
  for (const Ref<EngineObject>& object : AllOfType(TypeOf<CameraShake>())) {
    const Ref<CameraShake> shaker = Cast<CameraShake>(object);
    if (shaker->isActiveAndEnabled()) enabled.push_back(shaker);
  }
  return Array<Ref<CameraShake>>::Of(enabled);
}

void CameraShake::ShakeEvery(const Action<>& done) {
  for (const Ref<CameraShake>& shaker : GetEnabled()) shaker->Shake(done);
}

void CameraShake::ShakeEvery(const ShakeSettings& form, const Action<>& done) {
  for (const Ref<CameraShake>& shaker : GetEnabled()) shaker->Shake(form, done);
}

void CameraShake::CancelEvery(float seconds) {
  for (const Ref<CameraShake>& shaker : GetEnabled()) shaker->Cancel(seconds);
}

bool CameraShake::IsCancelling() const {
  return std::ranges::any_of(shakes_,
                             [](const RunningShake& shake) { return shake.fadePerSecond > 0; });
}

void CameraShake::Shake(const ShakeSettings& form, const Action<>& done) {
  if (!isActiveAndEnabled()) return;
  // The signs are drawn once and kept for the whole shake; drawn anew in each step, they would
  // make the cameras jump from side to side. The settings are stored by value, so changing them
  // later leaves this shake alone.
  shakes_.push_back({form, done, {RandomSign(), RandomSign(), RandomSign()}});
  // Marks the change from idle to shaking. A shake that overlaps another brings the size to 2 or
  // more and raises nothing.
  if (shakes_.size() == 1) started.Raise();
}

void CameraShake::Cancel(float seconds) {
  for (RunningShake& shake : shakes_) {
    shake.done = nullptr;
    if (seconds > 0) {
      // The rate comes from the fade that is left, so cancelling again starts from the present
      // strength: 0.5 left over 2 seconds gives 0.25 per second.
      shake.fadePerSecond = shake.fade / seconds;
    } else {
      shake.fade = 0;
    }
  }
  RetireShakes();
}

void CameraShake::BeginGui() const {
  GuiArea::Begin(guiRect);
}

void CameraShake::EndGui() const {
  GuiArea::End();
}

void CameraShake::LateUpdate() {
  for (RunningShake& shake : shakes_) shake.Advance();
  RetireShakes();
  if (!IsShaking()) return;

  beforeStep.Raise();
  // A listener of `beforeStep` may have cancelled the shakes, so the list is checked again.
  if (IsShaking()) DisplaceCameras();
  afterStep.Raise();
}

void CameraShake::DropReferences() {
  shakes_.clear();
  for (Action<>* event : {&started, &finished, &beforeStep, &afterStep}) *event = nullptr;
  displaced = nullptr;
  Super::DropReferences();
}

void CameraShake::RetireShakes() {
  // The callbacks may start and cancel shakes, so they wait until the list is in order.
  std::vector<Action<>> callbacks;
  for (const RunningShake& shake : shakes_) {
    // A cancelled shake adds its empty action too. The list is therefore empty only if no shake is
    // over, and `finished` is raised even when everything was cancelled.
    if (shake.isOver()) callbacks.push_back(shake.done);
  }
  if (callbacks.empty()) return;

  std::erase_if(shakes_, [](const RunningShake& shake) { return shake.isOver(); });
  if (!IsShaking()) {
    guiRect = ScreenMovedBy({});
    Guarded([this] { finished.Raise(); });
  }
  for (const Action<>& done : callbacks) Guarded([&] { done.Raise(); });
}

void CameraShake::DisplaceCameras() {
  Vector3 alongCamera;
  Vector3 alongParent;
  Vector3 angles;
  Vector3 guiOffset;
  for (const RunningShake& shake : shakes_) {
    const ShakeSettings& form = shake.form;
    const Vector3 swing = shake.signs * shake.swing();
    const Vector3 offset = Vector3::Scale(form.positionAmount, swing) * form.distance;
    Vector3& total = form.axes == ShakeAxes::Parent ? alongParent : alongCamera;
    total += offset;
    angles += Vector3::Scale(form.rotationAmount, swing);
    guiOffset += offset * form.guiFactor;
  }

  const Quaternion turn = Quaternion::Euler(angles);
  for (const Ref<Camera>& camera : targets()) {
    // Without a camera in the list or on the object, `targets` gives the main one, which may be
    // null.
    if (!camera || !camera->isAttached()) continue;
    const Ref<Transform> place = camera->transform();
    // `Displace` expects the parent's axes, so the part along the camera's axes is first turned by
    // the camera's local rotation.
    Service<DisplacedPoses>().Displace(place, alongParent + place->localRotation() * alongCamera,
                                       turn);
  }
  guiRect = ScreenMovedBy(guiOffset);
  displaced.Raise(alongCamera + alongParent, turn);
}

std::vector<Ref<Camera>> CameraShake::targets() const {
  if (cameras && !cameras->empty()) return cameras->ToArray().ToVector();
  const Ref<Camera> own = GetComponent<Camera>();
  return {own ? own : Camera::main()};
}

void CameraShake::RunningShake::Advance() {
  const float seconds = form.followsTimeScale ? Time::deltaTime() : Time::unscaledDeltaTime();
  // The speed is in radians, so dividing by a full turn counts swings: 50 over 0.02 seconds is 1
  // radian, about 0.16 of a swing.
  swingsDone += form.speed * seconds / kFullTurn;
  fade -= fadePerSecond * seconds;
}

bool CameraShake::RunningShake::isOver() const {
  // Phrased so that a speed that would never get there, or a NaN, ends it too.
  return !(form.speed > 0 && swingsDone < static_cast<float>(form.swings) && fade > 0);
}

float CameraShake::RunningShake::swing() const {
  // The floor keeps the strength constant within a swing and lowers it where the sine crosses
  // zero, so the motion has no jump. With a decay of 0.2 and 1.25 swings done, the strength is 0.8
  // and the sine 1, which gives 0.8 before the fade.
  const float strength = std::pow(1 - Math::Clamp01(form.decay), std::floor(swingsDone));
  return std::sin(swingsDone * kFullTurn) * strength * fade;
}

}  // namespace kr
