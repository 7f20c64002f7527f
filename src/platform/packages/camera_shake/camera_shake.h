#pragma once

#include <vector>

#include "base/delegate.h"
#include "base/list.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Camera;

/// The axes along which a shake moves a camera.
enum class ShakeAxes { Camera, Parent };
constexpr TypeDecl DeclareType(ShakeAxes) {
  return DeclareEnum("CameraShake+ShakeAxes", Module::GameFirstPass);
}

/// The form of one shake: a number of swings to and fro, each weaker than the last.
struct ShakeSettings {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("CameraShake+ShakeSettings", Module::GameFirstPass);
  static void Reflect(MemberTable& members);

  ShakeAxes axes = ShakeAxes::Camera;
  int swings = 2;
  /// Each axis's share of `distance`.
  Vector3 positionAmount = Vector3::one();
  /// Degrees about each axis.
  Vector3 rotationAmount = Vector3::one();
  float distance = 0.1f;
  /// Radians per second; a swing is a full turn.
  float speed = 50;
  /// The share of its strength that the shake loses with each swing.
  float decay = 0.2f;
  /// How far the GUI moves, in screen heights for each unit that the cameras do.
  float guiFactor = 1;
  bool followsTimeScale = true;
};

/// Shakes cameras, and the immediate-mode GUI with them. Shakes that overlap add up. The cameras
/// are displaced only from the late update until the frame is drawn.
class CameraShake : public Extends<CameraShake, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("CameraShake", Module::GameFirstPass);
  static void Reflect(MemberTable& members);

  static Array<Ref<CameraShake>> GetEnabled();
  /// These act on every enabled component; `done` runs once for each.
  static void ShakeEvery(const Action<>& done = nullptr);
  static void ShakeEvery(const ShakeSettings& form, const Action<>& done = nullptr);
  static void CancelEvery(float seconds = 0);

  bool IsShaking() const { return !shakes_.empty(); }
  bool IsCancelling() const;

  /// Does nothing while disabled. `done` runs when the shake is over, unless it was cancelled.
  void Shake(const Action<>& done = nullptr) { Shake(settings, done); }
  void Shake(const ShakeSettings& form, const Action<>& done = nullptr);
  /// Fades out the shakes that are running now.
  void Cancel(float seconds = 0);

  /// The GUI drawn between these two shakes along.
  void BeginGui() const;
  void EndGui() const;

  /// Late, so that the cameras have been moved for this frame.
  int executionOrder() const override { return 10000; }
  void LateUpdate() override;
  void OnDisable() override { Cancel(); }

  /// If empty, the camera on its own object, or else the main one.
  ListRef<Ref<Camera>> cameras = New<List<Ref<Camera>>>();
  ShakeSettings settings;
  /// The area that `BeginGui` opens; each step of a shake sets it.
  Rect guiRect;

  Action<> started;
  Action<> finished;
  Action<> beforeStep;
  Action<> afterStep;
  /// The offset and the turn of a step, summed over the shakes.
  Action<Vector3, Quaternion> displaced;

 protected:
  void DropReferences() override;

 private:
  struct RunningShake {
    void Advance();
    bool isOver() const;
    /// How far out it is now, from -1 to 1.
    float swing() const;

    ShakeSettings form;
    Action<> done;
    /// Which way each axis swings first.
    Vector3 signs;
    float swingsDone = 0;
    float fade = 1;
    float fadePerSecond = 0;
  };

  void RetireShakes();
  void DisplaceCameras();
  std::vector<Ref<Camera>> targets() const;

  std::vector<RunningShake> shakes_;
};

}  // namespace kr
