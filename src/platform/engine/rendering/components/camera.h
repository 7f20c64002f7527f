#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/delegate.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/ray.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

class Camera;
class RenderTexture;
class Shader;

enum class CameraClearMode { SolidColor, DepthOnly, Nothing };
constexpr TypeDecl DeclareType(CameraClearMode) {
  return DeclareEnum("Engine.CameraClearMode", Module::Engine, 3);
}

/// Flags.
enum class CameraType { Game = 1, SceneView = 2, Preview = 4, VR = 8, Reflection = 16 };
constexpr TypeDecl DeclareType(CameraType) {
  return DeclareEnum("Engine.CameraType", Module::Engine, 16);
}

enum class DepthTextureMode { None, Depth };
constexpr TypeDecl DeclareType(DepthTextureMode) {
  return DeclareEnum("Engine.DepthTextureMode", Module::Engine, 3);
}

/// Which side of a sensor is fitted to a picture of another shape.
enum class GateFitMode { Vertical, Horizontal };
constexpr TypeDecl DeclareType(GateFitMode) {
  return DeclareEnum("Engine.GateFitMode", Module::Engine, 3);
}

struct GateFitParameters {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.GateFitParameters", Module::Engine);

  GateFitMode mode = GateFitMode::Vertical;
  float aspect = 1;
};

using CameraCallback =
    NamedDelegate<"Engine.Camera+CameraCallback", Module::Engine, void(Ref<Camera>)>;

/// A view of the scene along its object's forward axis. The enabled cameras are drawn once a
/// frame, in the order of their depths. Screen points are pixels and viewport points run from 0
/// to 1, both from the bottom left; their z is the distance in front of the camera.
class Camera : public Extends<Camera, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Camera", Module::Engine);
  static void Reflect(MemberTable& members);

  /// The first enabled camera with the tag "MainCamera".
  static Ref<Camera> main();
  /// The enabled cameras, in the order in which they are drawn.
  static std::vector<Ref<Camera>> allCameras();
  /// The camera that is being drawn.
  static Ref<Camera> current();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
  /// Fills `cameras` from the start with as many of `allCameras` as it holds; returns how many.
  static int GetAllCameras(std::span<Ref<Camera>> cameras);

  /// Raised for every camera: before it culls, before it draws, and after it has drawn.
  struct Hooks {
    CameraCallback preCull;
    CameraCallback preRender;
    CameraCallback postRender;
  };
  static Hooks& hooks();

  /// The projection of a lens in front of a sensor, both measured in one unit.
  static Matrix4x4 LensProjection(float focalLength, Vector2 sensorSize, float nearPlane,
                                  float farPlane, GateFitParameters fit);

  /// `rect` in the target's pixels.
  Rect pixelRect() const;
  void setPixelRect(Rect pixels);
  int pixelWidth() const;
  int pixelHeight() const;

  /// Both follow the other settings until they are set.
  float aspect() const;
  void setAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_.reset(); }
  Matrix4x4 projectionMatrix() const;
  void setProjectionMatrix(const Matrix4x4& matrix) { projection_ = matrix; }
  void ResetProjectionMatrix() { projection_.reset(); }

  /// In the camera's own space it looks along negative z. Both follow the object's place until
  /// `worldToCameraMatrix` is set.
  Matrix4x4 cameraToWorldMatrix() const;
  Matrix4x4 worldToCameraMatrix() const;
  void setWorldToCameraMatrix(const Matrix4x4& matrix) { view_ = matrix; }
  void ResetWorldToCameraMatrix() { view_.reset(); }

  /// What culling keeps: the view and projection together until it is set.
  Matrix4x4 cullingMatrix() const;
  void setCullingMatrix(const Matrix4x4& matrix) { culling_ = matrix; }
  void ResetCullingMatrix() { culling_.reset(); }

  /// The projection with its near plane moved onto `clipPlane`, given in the camera's space as
  /// (normal, distance); what lies behind the plane is clipped.
  Matrix4x4 CalculateObliqueMatrix(Vector4 clipPlane) const;
  /// The corners of a part of the viewport at a distance in front, in the object's own space
  /// (forward is positive z): bottom left, top left, top right, bottom right.
  std::vector<Vector3> CalculateFrustumCorners(Rect viewport, float distance) const;

  Vector3 WorldToViewportPoint(Vector3 point) const;
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  Vector3 ScreenToViewportPoint(Vector3 point) const;
  Vector3 ViewportToScreenPoint(Vector3 point) const;
  Vector3 WorldToScreenPoint(Vector3 point) const;
  Vector3 ScreenToWorldPoint(Vector3 point) const;
  /// Both start on the near plane.
  Ray ViewportPointToRay(Vector3 point) const;
  Ray ScreenPointToRay(Vector3 point) const;

  /// Draws everything with `shader`; with a tag, only what has that tag.
  void SetReplacementShader(const Ref<Shader>& shader, const String& tag);
  void ResetReplacementShader() { SetReplacementShader(nullptr, nullptr); }
  const Ref<Shader>& replacementShader() const { return replacementShader_; }
  const String& replacementTag() const { return replacementTag_; }

  /// Takes over the other's settings, place and layer.
  void CopySettingsFrom(const Ref<Camera>& other);

  /// Draws the camera now, enabled or not.
  void Render();
  /// Draws it now as if `SetReplacementShader` had been called, and keeps the replacement it had.
  void RenderWithShader(const Ref<Shader>& shader, const String& tag);

  void OnEnable() override;
  void OnDisable() override;

  CameraClearMode clearMode = CameraClearMode::SolidColor;
  Color backgroundColor = Color::black();
  int cullingMask = -1;
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height.
  float fieldOfView = 60;      ///< Vertical, in degrees.
  float nearClipPlane = 0.3f;  ///< May be negative for an orthographic camera.
  float farClipPlane = 1000;
  float depth = 0;
  Rect rect = {0, 0, 1, 1};
  Ref<RenderTexture> targetTexture;  ///< Null for the screen.
  CameraType cameraType = CameraType::Game;
  DepthTextureMode depthTextureMode = DepthTextureMode::None;
  bool allowHdr = true;
  /// The layers whose objects receive pointer events through this camera.
  int eventMask = -1;
  /// The display drawn to when there is no target texture; this device has one, number 0.
  int targetDisplay = 0;
  bool useOcclusionCulling = true;

 private:
  Vector2 targetSize() const;
  /// A viewport point in the camera's space.
  Vector3 ViewportToCameraPoint(Vector3 point) const;

  std::optional<float> aspect_;
  std::optional<Matrix4x4> projection_;
  std::optional<Matrix4x4> view_;
  std::optional<Matrix4x4> culling_;
  Ref<Shader> replacementShader_;
  String replacementTag_;
};

}  // namespace kr
