#pragma once

#include "platform/engine/rendering/commands/draw_list.h"
#include "platform/engine/rendering/lighting/light.h"
#include "platform/engine/rendering/textures/cube_map.h"

// What goes into culling, and what comes out of it.

namespace kr {

class GraphicsBuffer;
class ReflectionProbe;

/// What culling needs to know of a camera.
struct CameraProperties {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.CameraProperties", Module::Engine);

  Plane GetCullingPlane(int index) const { return planes[CheckIndex(index, planes.size())]; }
  void SetCullingPlane(int index, Plane plane) { planes[CheckIndex(index, planes.size())] = plane; }
  /// Those that shadow casters are culled by: the camera's own, with the far plane left out.
  Plane GetShadowCullingPlane(int index) const {
    return shadowPlanes[CheckIndex(index, shadowPlanes.size())];
  }
  void SetShadowCullingPlane(int index, Plane plane) {
    shadowPlanes[CheckIndex(index, shadowPlanes.size())] = plane;
  }
  bool operator==(const CameraProperties&) const = default;

  int cameraId = 0;
  std::array<Plane, 6> planes = {};
  std::array<Plane, 6> shadowPlanes = {};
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

/// What a culling collects besides the draws. Flags.
enum class CullingOptions {
  None = 0,
  ForceEvenIfCameraIsNotActive = 1,  ///< Culling never asks; kept for the record.
  OcclusionCull = 2,                 ///< There are no occluders here; kept for the record.
  NeedsLighting = 4,
  NeedsReflectionProbes = 8,
  ShadowCasters = 16,  ///< Nothing draws shadows here; kept for the record.
};
constexpr TypeDecl DeclareType(CullingOptions) {
  return DeclareEnum("Engine.Rendering.CullingOptions", Module::Engine, 31);
}

/// In which order a culling lists its reflection probes.
enum class ReflectionProbeSortingCriteria { None, Importance, Size, ImportanceThenSize };
constexpr TypeDecl DeclareType(ReflectionProbeSortingCriteria) {
  return DeclareEnum("Engine.Rendering.ReflectionProbeSortingCriteria", Module::Engine, 3);
}

struct CullingParameters {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.CullingParameters", Module::Engine);
  static constexpr int kLayers = 32;

  static CullingParameters For(const Ref<Camera>& camera);

  /// Setting it puts the six planes of its view volume in place of the culling planes.
  Matrix4x4 cullingMatrix() const { return matrix; }
  void setCullingMatrix(const Matrix4x4& value);
  /// Of the camera's planes, these first ones cull; the others are left out.
  int cullingPlaneCount() const { return planeCount; }
  /// Throws outside 0 to 6.
  void setCullingPlaneCount(int count);
  Plane GetCullingPlane(int index) const { return cameraProperties.GetCullingPlane(index); }
  void SetCullingPlane(int index, Plane plane) { cameraProperties.SetCullingPlane(index, plane); }
  /// Items on the layer farther from the origin than this are left out; 0 keeps them all.
  float GetLayerCullingDistance(int layer) const {
    return layerDistances[CheckIndex(layer, layerDistances.size())];
  }
  void SetLayerCullingDistance(int layer, float distance) {
    layerDistances[CheckIndex(layer, layerDistances.size())] = distance;
  }
  bool isOrthographic() const { return lodParameters.isOrthographic(); }
  void setIsOrthographic(bool value) { lodParameters.setIsOrthographic(value); }
  /// Throws below -1, which means no limit.
  void setMaximumVisibleLights(int count);
  bool conservativeEnclosingSphere() const { return conservativeSphere != 0; }
  void setConservativeEnclosingSphere(bool value) { conservativeSphere = value; }

  bool operator==(const CullingParameters&) const = default;

  CameraProperties cameraProperties;
  LodParameters lodParameters;
  int cullingMask = -1;
  Matrix4x4 matrix;
  int planeCount = 6;
  Vector3 origin;  ///< Where layer distances are measured from.
  std::array<float, kLayers> layerDistances = {};
  CullingOptions cullingOptions = CullingOptions::None;
  ReflectionProbeSortingCriteria reflectionProbeSortingCriteria =
      ReflectionProbeSortingCriteria::None;
  int maximumVisibleLights = -1;
  // Nothing here draws shadows, or occludes, or draws for two eyes: these are kept for the record.
  float shadowDistance = 0;
  uint8_t conservativeSphere = 0;
  int numIterationsEnclosingSphere = 0;
  float accurateOcclusionThreshold = -1;
  int maximumPortalCullingJobs = 16;
  Matrix4x4 stereoViewMatrix;
  Matrix4x4 stereoProjectionMatrix;
  float stereoSeparationDistance = 0;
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

/// Where the sphere of a visible light reaches the ends of the view. Flags.
enum class VisibleLightFlags { None = 0, IntersectsNearPlane = 1, IntersectsFarPlane = 2 };
constexpr TypeDecl DeclareType(VisibleLightFlags) {
  return DeclareEnum("Engine.Rendering.VisibleLightFlags", Module::Engine, 3);
}

/// A light that reaches into a camera's view.
struct VisibleLight {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.VisibleLight", Module::Engine);

  Ref<Light> light() const;
  bool intersectsNearPlane() const {
    return (static_cast<int>(flags) & static_cast<int>(VisibleLightFlags::IntersectsNearPlane)) !=
           0;
  }
  void setIntersectsNearPlane(bool value);
  bool operator==(const VisibleLight&) const = default;

  int lightId = 0;
  LightType type = LightType::Directional;
  Color color;  ///< Times the intensity.
  Matrix4x4 localToWorld;
  float range = 0;
  float spotAngle = 0;
  Rect screenRect;  ///< What it lights of the view, from (0, 0) to (1, 1).
  VisibleLightFlags flags = VisibleLightFlags::None;
};

/// A reflection probe whose box reaches into a camera's view.
struct VisibleReflectionProbe {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.VisibleReflectionProbe", Module::Engine);

  Ref<ReflectionProbe> probe() const;
  /// The probe's picture; null once the probe is gone.
  Ref<Texture> texture() const;
  bool isBoxProjection() const { return boxProjection != 0; }
  void setIsBoxProjection(bool value) { boxProjection = value; }
  bool operator==(const VisibleReflectionProbe&) const = default;

  int probeId = 0;
  Bounds bounds;
  Matrix4x4 localToWorld;
  Vector3 center;  ///< Of the box, relative to the probe.
  // How shaders are to read the picture; the probes here keep none of it, so these are as given.
  Vector4 hdr = {1, 1, 0, 0};
  float blendDistance = 0;
  int importance = 1;
  uint8_t boxProjection = 0;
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

/// Names what one culling found. Good until the frame's drawing ends; using it later throws.
struct CullingResults {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.CullingResults", Module::Engine);

  int drawCount() const;
  std::vector<VisibleLight> visibleLights() const;
  std::vector<VisibleReflectionProbe> visibleReflectionProbes() const;
  /// Lights outside the view that reach what it shows only through its vertices: none here.
  std::vector<VisibleLight> visibleOffscreenVertexLights() const { return {}; }

  /// Where each visible light goes in the per-object light lists, -1 for nowhere. Starts as the
  /// lights' own order.
  std::vector<int> GetLightIndexMap() const;
  /// Throws unless there is one for each visible light.
  void SetLightIndexMap(std::span<const int> map) const;
  std::vector<int> GetReflectionProbeIndexMap() const;
  void SetReflectionProbeIndexMap(std::span<const int> map) const;
  /// How many lights the map keeps.
  int GetLightIndexCount() const;
  int GetReflectionProbeIndexCount() const;
  /// Writes the lists that the maps describe as 32-bit indices of visible lights, and then of
  /// visible probes: slot i of each list holds the one that its map sends to i, or -1. Each list
  /// runs to the highest slot of its map. Throws unless the buffer holds both.
  void FillLightAndReflectionProbeIndices(const Ref<GraphicsBuffer>& buffer) const;

  /// Around the opaque items that the light reaches; false if there are none.
  bool GetShadowCasterBounds(int lightIndex, Bounds& bounds) const;
  /// The matrices of a spot light's view, and the split that holds what it reaches.
  bool ComputeSpotShadowMatrices(int lightIndex, Matrix4x4& view, Matrix4x4& projection,
                                 ShadowSplitData& split) const;
  /// Of one face of a point light's view, widened by `fieldOfViewBias` degrees.
  bool ComputePointShadowMatrices(int lightIndex, CubeFace face, float fieldOfViewBias,
                                  Matrix4x4& view, Matrix4x4& projection,
                                  ShadowSplitData& split) const;
  /// A directional light's view of all its casters, which one split covers whole.
  bool ComputeDirectionalShadowMatrices(int lightIndex, float nearPlaneOffset, Matrix4x4& view,
                                        Matrix4x4& projection, ShadowSplitData& split) const;

  bool operator==(const CullingResults&) const = default;

  int id = 0;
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
