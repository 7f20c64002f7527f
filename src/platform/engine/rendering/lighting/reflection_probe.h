#pragma once

#include "base/list.h"
#include "platform/engine/math/bounds.h"
#include "platform/engine/rendering/textures/cube_map.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

class ReflectionProbe;

enum class ReflectionProbeEvent { Added, Removed };
constexpr TypeDecl DeclareType(ReflectionProbeEvent) {
  return DeclareEnum("Engine.ReflectionProbeEvent", Module::Engine, 3);
}

/// Where a probe's picture comes from: baking, drawing at run time, or the scripts.
enum class ReflectionProbeMode { Baked, Realtime, Custom };
constexpr TypeDecl DeclareType(ReflectionProbeMode) {
  return DeclareEnum("Engine.Rendering.ReflectionProbeMode", Module::Engine, 3);
}

enum class ReflectionProbeRefreshMode { OnAwake, EveryFrame, ViaScripting };
constexpr TypeDecl DeclareType(ReflectionProbeRefreshMode) {
  return DeclareEnum("Engine.Rendering.ReflectionProbeRefreshMode", Module::Engine, 3);
}

enum class ReflectionProbeTimeSlicingMode { AllFacesAtOnce, IndividualFaces, NoTimeSlicing };
constexpr TypeDecl DeclareType(ReflectionProbeTimeSlicingMode) {
  return DeclareEnum("Engine.Rendering.ReflectionProbeTimeSlicingMode", Module::Engine, 3);
}

enum class ReflectionProbeClearFlags { Skybox = 1, SolidColor = 2 };
constexpr TypeDecl DeclareType(ReflectionProbeClearFlags) {
  return DeclareEnum("Engine.Rendering.ReflectionProbeClearFlags", Module::Engine, 3);
}

/// A probe's share in the reflections of a renderer.
struct ReflectionProbeBlendInfo {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Rendering.ReflectionProbeBlendInfo", Module::Engine);

  bool operator==(const ReflectionProbeBlendInfo&) const = default;

  Ref<ReflectionProbe> probe;
  float weight = 0;
};

/// A box of the world with an authored picture of its surroundings.
class ReflectionProbe : public Extends<ReflectionProbe, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.ReflectionProbe", Module::Engine);
  static void Reflect(MemberTable& members);

  /// Raised when a probe is enabled or disabled.
  static Action<Ref<ReflectionProbe>, ReflectionProbeEvent>& probeChanged();
  /// Raised when the render settings get another custom reflection.
  static Action<Ref<CubeMap>>& defaultReflectionSet();

  /// The enabled probes of the highest importance whose boxes, widened by their blend distances,
  /// touch `bounds`, with equal shares.
  static std::vector<ReflectionProbeBlendInfo> Touching(const Bounds& bounds);

  /// What the render settings give as the reflection where no probe reaches: their custom one in
  /// that mode, else none (there is no sky to take one from).
  static Ref<CubeMap> defaultTexture();
  /// How a shader would turn stored texels into light: the intensity first. The default reflection
  /// takes the render settings' reflection intensity.
  static Vector4 defaultTextureHdrDecodeValues();
  Vector4 textureHdrDecodeValues() const { return {intensity, 1, 0, 0}; }

  /// In the world: the box about the object's place and `center`.
  Bounds bounds() const;

  /// Draws the surroundings from the probe's place into `texture`, made anew if it is not of
  /// `resolution`, with the probe's clearing, layers and clip planes. Returns the drawing's number,
  /// or 0 if nothing could be drawn. Drawing is done when this returns.
  int RenderProbe();
  bool IsFinishedRendering(int renderId) const { return renderId > 0 && renderId <= lastRender_; }

  /// Of the probe's picture, a power of two from 16 to 1024.
  int resolution() const { return resolution_; }
  void setResolution(int resolution);

  /// Back to the settings of a new probe; the picture stays.
  void Reset();

  void OnEnable() override;
  void OnDisable() override;

  Vector3 size = Vector3::one();
  Vector3 center;
  Ref<CubeMap> texture;
  int importance = 1;
  float blendDistance = 1;
  ReflectionProbeClearFlags clearFlags = ReflectionProbeClearFlags::Skybox;
  Color backgroundColor = Color::black();
  int cullingMask = -1;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // Only kept: nothing here samples a probe's picture, so neither its brightness nor its projection
  // nor how and when it is baked or refreshed shows.
  float intensity = 1;
  bool boxProjection = false;
  ReflectionProbeMode mode = ReflectionProbeMode::Baked;
  ReflectionProbeRefreshMode refreshMode = ReflectionProbeRefreshMode::OnAwake;
  ReflectionProbeTimeSlicingMode timeSlicingMode = ReflectionProbeTimeSlicingMode::AllFacesAtOnce;
  bool hdr = true;
  float shadowDistance = 100;
  Ref<Texture> bakedTexture;
  Ref<Texture> customBakedTexture;

 private:
  int resolution_ = 128;
  int lastRender_ = 0;
};

}  // namespace kr
