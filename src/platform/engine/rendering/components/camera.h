#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "base/delegate.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/ray.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/scene.h"

namespace kr {

class Camera;
class CommandBuffer;
class CubeMap;
class RenderTexture;
class Shader;
struct RenderBuffer;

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

/// Which side of a sensor is fitted to a picture of another shape. `Fill` fits the side that keeps
/// the whole picture on the sensor, `Overscan` the one that keeps the whole sensor in the picture,
/// and `None` stretches the sensor over the picture.
enum class GateFitMode { Vertical, Horizontal, Fill, Overscan, None };
constexpr TypeDecl DeclareType(GateFitMode) {
  return DeclareEnum("Engine.GateFitMode", Module::Engine, 5);
}

/// Which eye a conversion is for. Without a stereo display both eyes see what the single one sees,
/// unless a script gave an eye matrices of its own.
enum class MonoOrStereoscopicEye { Left, Right, Mono };
constexpr TypeDecl DeclareType(MonoOrStereoscopicEye) {
  return DeclareEnum("Engine.Camera+MonoOrStereoscopicEye", Module::Engine, 3);
}

enum class StereoscopicEye { Left, Right };
constexpr TypeDecl DeclareType(StereoscopicEye) {
  return DeclareEnum("Engine.Camera+StereoscopicEye", Module::Engine, 3);
}

/// Flags.
enum class StereoTargetEyeMask { None = 0, Left = 1, Right = 2, Both = 3 };
constexpr TypeDecl DeclareType(StereoTargetEyeMask) {
  return DeclareEnum("Engine.StereoTargetEyeMask", Module::Engine, 3);
}

/// How translucent items are ordered by distance: by the default of the projection, straight
/// from the camera, along its view, or along `transparencySortAxis`.
enum class TransparencySortMode { Default, Perspective, Orthographic, CustomAxis };
constexpr TypeDecl DeclareType(TransparencySortMode) {
  return DeclareEnum("Engine.TransparencySortMode", Module::Engine, 4);
}

/// Whether opaque items are drawn nearest first, or in the order of their other criteria only.
enum class OpaqueSortMode { Default, FrontToBack, NoDistanceSort };
constexpr TypeDecl DeclareType(OpaqueSortMode) {
  return DeclareEnum("Engine.Rendering.OpaqueSortMode", Module::Engine, 3);
}

/// Where in a camera's drawing its command buffers run, around the pipeline's own steps.
enum class CameraBufferEvent {
  BeforeOpaques,
  AfterOpaques,
  BeforeTransparents,
  AfterTransparents,
  BeforePostProcessing,
  AfterPostProcessing,
  AfterRendering,
};
constexpr TypeDecl DeclareType(CameraBufferEvent) {
  return DeclareEnum("Engine.Rendering.CameraEvent", Module::Engine, 7);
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
  /// The same with the lens moved off the sensor's middle, by fractions of the sensor's size.
  static Matrix4x4 ShiftedLensProjection(float focalLength, Vector2 sensorSize, Vector2 lensShift,
                                         float nearPlane, float farPlane, GateFitParameters fit);
  /// Fields of view are in degrees; a sensor size is the side that the field of view spans.
  static float FieldOfViewToFocalLength(float fieldOfView, float sensorSize);
  static float FocalLengthToFieldOfView(float focalLength, float sensorSize);
  static float HorizontalToVerticalFieldOfView(float horizontal, float aspect);
  static float VerticalToHorizontalFieldOfView(float vertical, float aspect);

  /// `rect` in the target's pixels.
  Rect pixelRect() const;
  void setPixelRect(Rect pixels);
  int pixelWidth() const;
  int pixelHeight() const;

  /// Both follow the other settings until they are set.
  float aspect() const;
  void setAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_.reset(); }
  /// With physical properties a perspective camera projects as its lens does on its sensor.
  Matrix4x4 projectionMatrix() const;
  void setProjectionMatrix(const Matrix4x4& matrix) { projection_ = matrix; }
  void ResetProjectionMatrix() { projection_.reset(); }
  /// Follows the projection until it is set; nothing here jitters a projection.
  Matrix4x4 nonJitteredProjectionMatrix() const {
    return nonJittered_.value_or(projectionMatrix());
  }
  void setNonJitteredProjectionMatrix(const Matrix4x4& matrix) { nonJittered_ = matrix; }
  /// Of the camera's last drawing, or of now if it has not been drawn.
  Matrix4x4 previousViewProjectionMatrix() const;
  /// For the render loop, when the camera has been drawn.
  void NoteDrawn() { lastViewProjection_ = projectionMatrix() * worldToCameraMatrix(); }

  /// The lens: the focal length follows the vertical field of view over the sensor's height.
  float focalLength() const;
  void setFocalLength(float length);
  /// The vertical field of view and the lens shift after the sensor has been fitted to the picture.
  float GetGateFittedFieldOfView() const;
  Vector2 GetGateFittedLensShift() const;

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

  Vector3 WorldToViewportPoint(Vector3 point,
                               MonoOrStereoscopicEye eye = MonoOrStereoscopicEye::Mono) const;
  Vector3 ViewportToWorldPoint(Vector3 point,
                               MonoOrStereoscopicEye eye = MonoOrStereoscopicEye::Mono) const;
  Vector3 ScreenToViewportPoint(Vector3 point) const;
  Vector3 ViewportToScreenPoint(Vector3 point) const;
  Vector3 WorldToScreenPoint(Vector3 point,
                             MonoOrStereoscopicEye eye = MonoOrStereoscopicEye::Mono) const;
  Vector3 ScreenToWorldPoint(Vector3 point,
                             MonoOrStereoscopicEye eye = MonoOrStereoscopicEye::Mono) const;
  /// Both start on the near plane.
  Ray ViewportPointToRay(Vector3 point,
                         MonoOrStereoscopicEye eye = MonoOrStereoscopicEye::Mono) const;
  Ray ScreenPointToRay(Vector3 point,
                       MonoOrStereoscopicEye eye = MonoOrStereoscopicEye::Mono) const;
  /// `CalculateFrustumCorners` for one eye.
  std::vector<Vector3> CalculateFrustumCorners(Rect viewport, float distance,
                                               MonoOrStereoscopicEye eye) const;

  /// This device has no stereo display: it draws one eye, the single one.
  bool stereoEnabled() const { return false; }
  MonoOrStereoscopicEye stereoActiveEye() const { return MonoOrStereoscopicEye::Mono; }
  /// An eye's matrices are the camera's until they are set.
  Matrix4x4 GetStereoViewMatrix(StereoscopicEye eye) const;
  Matrix4x4 GetStereoProjectionMatrix(StereoscopicEye eye) const;
  void SetStereoViewMatrix(StereoscopicEye eye, const Matrix4x4& matrix);
  void SetStereoProjectionMatrix(StereoscopicEye eye, const Matrix4x4& matrix);
  void ResetStereoViewMatrices() { stereoViews_ = {}; }
  void ResetStereoProjectionMatrices() { stereoProjections_ = {}; }
  /// Whether one culling of the left eye's view would do for both eyes.
  bool areStereoViewMatricesWithinSingleCullTolerance() const;

  /// The distance beyond which each layer's objects are not drawn; 0 for the far plane. Only kept:
  /// culling here goes by the view volume and the culling mask.
  std::vector<float> layerCullDistances() const;
  /// Takes up to 32; the layers after those given get 0.
  void setLayerCullDistances(std::span<const float> distances);

  /// Draws the six faces of `cubeMap` that `faceMask` names, one bit for each face in the order
  /// of `CubeFace`, from the camera's place and with its other settings. Each face looks along its
  /// axis with the up of the device's cube maps: -y beside, +z above and -z below. False if the
  /// camera cannot draw; the camera's own settings are as they were afterwards.
  bool RenderToCubemap(const Ref<CubeMap>& cubeMap, int faceMask = 63);

  /// A camera runs them at that point of each drawing, in the order added, on its targets.
  void AddCommandBuffer(CameraBufferEvent event, const Ref<CommandBuffer>& buffer);
  void RemoveCommandBuffer(CameraBufferEvent event, const Ref<CommandBuffer>& buffer);
  void RemoveCommandBuffers(CameraBufferEvent event);
  void RemoveAllCommandBuffers() { commandBuffers_.clear(); }
  std::vector<Ref<CommandBuffer>> GetCommandBuffers(CameraBufferEvent event) const;
  int commandBufferCount() const;

  /// Draws into the texture of `color`, or to the screen for the screen's buffer.
  void SetTargetBuffers(const RenderBuffer& color, const RenderBuffer& depth);
  /// What the camera is drawing into now, else its target texture.
  Ref<RenderTexture> activeTexture() const;

  /// Back to the settings of a new camera.
  void Reset();
  void ResetTransparencySortSettings() {
    transparencySortMode = TransparencySortMode::Default;
    transparencySortAxis = Vector3::forward();
  }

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
  bool usePhysicalProperties = false;
  Vector2 sensorSize = {36, 24};
  Vector2 lensShift;
  GateFitMode gateFit = GateFitMode::Horizontal;
  TransparencySortMode transparencySortMode = TransparencySortMode::Default;
  Vector3 transparencySortAxis = Vector3::forward();
  OpaqueSortMode opaqueSortMode = OpaqueSortMode::Default;
  /// Draws into a texture of its own, copied to its target afterwards, even where it needs none.
  bool forceIntoRenderTexture = false;
  bool layerCullSpherical = false;  ///< Only kept, as the layers' distances.
  // Only kept: this device neither scales nor multisamples a camera's picture, nor shows a pair of
  // pictures, and it draws every scene with every camera.
  bool allowDynamicResolution = false;
  bool allowMsaa = true;
  bool useJitteredProjectionMatrixForTransparentRendering = true;
  bool clearStencilAfterLightingPass = false;
  uint64_t overrideSceneCullingMask = 0;
  Scene scene;  ///< None for all of them.
  float stereoSeparation = 0.022f;
  float stereoConvergence = 10;
  StereoTargetEyeMask stereoTargetEye = StereoTargetEyeMask::Both;

 private:
  /// What a conversion needs to know of an eye.
  struct Eye {
    Matrix4x4 worldToCamera;
    Matrix4x4 cameraToWorld;
    Matrix4x4 projection;
  };

  Eye EyeOf(MonoOrStereoscopicEye eye) const;
  Vector2 targetSize() const;
  /// A viewport point in the camera's space.
  static Vector3 ViewportToCameraPoint(Vector3 point, const Matrix4x4& projection);
  bool RenderCubeFace(CubeMap& cubeMap, int face);

  std::optional<float> aspect_;
  std::optional<Matrix4x4> projection_;
  std::optional<Matrix4x4> view_;
  std::optional<Matrix4x4> culling_;
  std::optional<Matrix4x4> nonJittered_;
  std::optional<Matrix4x4> lastViewProjection_;
  std::array<std::optional<Matrix4x4>, 2> stereoViews_;
  std::array<std::optional<Matrix4x4>, 2> stereoProjections_;
  std::array<float, 32> layerCullDistances_ = {};
  std::map<CameraBufferEvent, std::vector<Ref<CommandBuffer>>> commandBuffers_;
  Ref<Shader> replacementShader_;
  String replacementTag_;
};

}  // namespace kr
