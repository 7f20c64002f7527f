#pragma once

#include "platform/engine/rendering/commands/draw_list.h"
#include "platform/engine/rendering/lighting/light.h"

// What goes into culling, and what comes out of it.

namespace kr {

class ReflectionProbe;

/// What culling needs to know of a camera.
struct CameraProperties {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.CameraProperties", Module::Engine);

  Plane GetCullingPlane(int index) const { return planes[CheckIndex(index, planes.size())]; }
  void SetCullingPlane(int index, Plane plane) { planes[CheckIndex(index, planes.size())] = plane; }
  bool operator==(const CameraProperties&) const = default;

  int cameraId = 0;
  std::array<Plane, 6> planes = {};
};

/// What decides how large something looks from a camera.
struct LodParameters {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.LodParameters", Module::Engine);

  bool operator==(const LodParameters&) const = default;

  Vector3 cameraPosition;
  float fieldOfView = 0;       ///< 0 for an orthographic camera.
  float orthographicSize = 0;  ///< 0 for any other.
  int pixelHeight = 0;
  uint8_t orthographic = 0;

  bool isOrthographic() const { return orthographic != 0; }
  void setIsOrthographic(bool value) { orthographic = value; }
};

struct CullingParameters {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.CullingParameters", Module::Engine);

  static CullingParameters For(const Ref<Camera>& camera);

  bool operator==(const CullingParameters&) const = default;

  CameraProperties cameraProperties;
  LodParameters lodParameters;
  int cullingMask = -1;
};

/// The sides of a view volume on its near plane, and its two distances.
struct FrustumPlanes {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.FrustumPlanes", Module::Engine);

  float left = 0;
  float right = 0;
  float bottom = 0;
  float top = 0;
  float nearDistance = 0;
  float farDistance = 0;
};

/// A light that reaches into a camera's view.
struct VisibleLight {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.VisibleLight", Module::Engine);

  Ref<Light> light() const;
  bool operator==(const VisibleLight&) const = default;

  int lightId = 0;
  LightType type = LightType::Directional;
  Color color;  ///< Times the intensity.
  Matrix4x4 localToWorld;
};

/// A reflection probe whose box reaches into a camera's view.
struct VisibleReflectionProbe {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.VisibleReflectionProbe", Module::Engine);

  Ref<ReflectionProbe> probe() const;
  bool operator==(const VisibleReflectionProbe&) const = default;

  int probeId = 0;
  Bounds bounds;
};

/// Names what one culling found. Good until the frame's drawing ends; using it later throws.
struct CullingResults {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.CullingResults", Module::Engine);

  int drawCount() const;
  std::vector<VisibleLight> visibleLights() const;
  std::vector<VisibleReflectionProbe> visibleReflectionProbes() const;
  bool operator==(const CullingResults&) const = default;

  int id = 0;
};

/// The part of the world whose shadow casters are drawn: inside the sphere, and on the inner side
/// of each of the first `cullingPlaneCount` planes.
struct ShadowSplitData {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.ShadowSplitData", Module::Engine);
  static constexpr int kMaxCullingPlanes = 10;

  Plane GetCullingPlane(int index) const {
    return planes[CheckIndex(index, static_cast<size_t>(planeCount))];
  }
  void SetCullingPlane(int index, Plane plane) {
    planes[CheckIndex(index, static_cast<size_t>(planeCount))] = plane;
  }
  int cullingPlaneCount() const { return planeCount; }
  /// Throws outside 0 to `kMaxCullingPlanes`.
  void setCullingPlaneCount(int count);
  bool Contains(Vector3 point) const;
  bool operator==(const ShadowSplitData&) const = default;

  Vector3 center;
  float radius = 0;  ///< 0 for everything.
  int planeCount = 0;
  std::array<Plane, kMaxCullingPlanes> planes = {};
};

struct ShadowDrawingSettings {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.ShadowDrawingSettings", Module::Engine);

  bool operator==(const ShadowDrawingSettings&) const = default;

  CullingResults cullingResults;
  ShadowSplitData splitData;
  int lightIndex = 0;  ///< Of the culling's visible lights; kept for the record.
  uint32_t renderingLayerMask = UINT32_MAX;  ///< Casters off these rendering layers are left out.
};

}  // namespace kr
