#pragma once

#include <map>

#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/materials/shader_properties.h"

// OpenGL ES cannot trace rays. These types keep what they are given, and refuse to run.

namespace kr {

class Camera;

struct RayTracingSettings {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.RayTracingSettings", Module::Engine);

  int layerMask = -1;
};

/// The renderers that rays could hit. A build takes their places and bounds as they are then;
/// until the next build or update, moving them changes nothing in it.
class AccelerationStructure : public Extends<AccelerationStructure> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Rendering.AccelerationStructure", Module::Engine);

  /// What a build keeps of an instance.
  struct BuiltInstance {
    Matrix4x4 localToWorld;
    Bounds bounds;
  };

  explicit AccelerationStructure(RayTracingSettings settings = {}) : settings_(settings) {}

  /// False for a renderer that is in it already, or on a layer that the settings leave out.
  bool AddInstance(const Ref<Renderer>& renderer);
  /// False for a renderer that is not in it.
  bool RemoveInstance(const Ref<Renderer>& renderer);
  void Clear() { instances_.clear(); }
  int instanceCount() const { return static_cast<int>(instances_.size()); }

  /// Takes every instance as it is now, placed relative to the origin.
  void Build(Vector3 relativeOrigin = {});
  /// The same for the instances that were there at the last build, without those removed since.
  void Update(Vector3 relativeOrigin = {});
  /// Takes that one renderer's place again, if it was built.
  void UpdateInstanceTransform(const Ref<Renderer>& renderer);
  /// The bytes that the last build keeps.
  uint64_t GetSize() const { return built_.size() * sizeof(BuiltInstance); }
  const std::map<const Renderer*, BuiltInstance>& built() const { return built_; }

  /// Empties it; it may be built again.
  void Release();

 private:
  BuiltInstance Snapshot(const Renderer& renderer) const;

  RayTracingSettings settings_;
  std::vector<Ref<Renderer>> instances_;
  std::map<const Renderer*, BuiltInstance> built_;
  Vector3 origin_;
};

class RayTracingShader final : public Extends<RayTracingShader, EngineObject>,
                               public PropertySheet {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Rendering.RayTracingShader", Module::Engine);

  /// Bounded, since a ray that spawns rays without end could not be traced anyway.
  static constexpr int kMostRecursion = 31;

  /// Always throws a not-supported exception.
  void Dispatch(int width, int height) const;
  void Dispatch(const String& rayGeneration, int width, int height, int depth,
                const Ref<Camera>& camera) const;

  void SetAccelerationStructure(PropertyId id, const Ref<AccelerationStructure>& structure);
  /// Null for one that was not set.
  Ref<AccelerationStructure> GetAccelerationStructure(PropertyId id) const;
  /// The pass of the materials that rays would hit.
  const std::string& shaderPass() const { return shaderPass_; }
  void SetShaderPass(const String& pass) { shaderPass_ = pass.value(); }
  int maxRecursionDepth() const { return maxRecursionDepth_; }
  void setMaxRecursionDepth(int depth);

 private:
  std::map<int, Ref<AccelerationStructure>> structures_;
  std::string shaderPass_;
  int maxRecursionDepth_ = 1;
};

}  // namespace kr
