#pragma once

#include "platform/engine/rendering/components/renderer.h"

// OpenGL ES cannot trace rays. These types keep what they are given, and refuse to run.

namespace kr {

struct RayTracingSettings {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.RayTracingSettings", Module::Engine);

  int layerMask = -1;
};

/// The renderers that rays could hit.
class AccelerationStructure : public Extends<AccelerationStructure> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Rendering.AccelerationStructure", Module::Engine);

  explicit AccelerationStructure(RayTracingSettings settings = {}) : settings_(settings) {}

  /// False for a renderer that is in it already, or on a layer that the settings leave out.
  bool AddInstance(const Ref<Renderer>& renderer);
  void Clear() { instances_.clear(); }
  int instanceCount() const { return static_cast<int>(instances_.size()); }

 private:
  RayTracingSettings settings_;
  std::vector<Ref<Renderer>> instances_;
};

class RayTracingShader final : public Extends<RayTracingShader, EngineObject>,
                               public PropertySheet {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Rendering.RayTracingShader", Module::Engine);

  /// Always throws a not-supported exception.
  void Dispatch(int width, int height) const;
};

}  // namespace kr
