#pragma once

#include <optional>

#include "base/array.h"
#include "platform/engine/rendering/commands/draw_list.h"
#include "platform/engine/rendering/lighting/reflection_probe.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
constexpr TypeDecl DeclareType(ShadowCastingMode) {
  return DeclareEnum("Engine.Rendering.ShadowCastingMode", Module::Engine, 3);
}

enum class LightProbeUsage { Off, Blend, ProxyVolume };
constexpr TypeDecl DeclareType(LightProbeUsage) {
  return DeclareEnum("Engine.Rendering.LightProbeUsage", Module::Engine, 3);
}

enum class ReflectionProbeUsage { Off, Blend };
constexpr TypeDecl DeclareType(ReflectionProbeUsage) {
  return DeclareEnum("Engine.Rendering.ReflectionProbeUsage", Module::Engine, 3);
}

/// Where the motion of a renderer's pixels comes from.
enum class MotionVectorGenerationMode { Camera, Object, ForceNoMotion };
constexpr TypeDecl DeclareType(MotionVectorGenerationMode) {
  return DeclareEnum("Engine.MotionVectorGenerationMode", Module::Engine, 3);
}

/// A component that cameras draw while it is enabled. A kind of renderer overrides
/// `ownLocalBounds` and `AddDraws`. Its object's scripted behaviours hear when it comes into view
/// and leaves it.
class Renderer : public Extends<Renderer, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Renderer", Module::Engine);
  static void Reflect(MemberTable& members);

  /// The first material, as others may share it.
  Ref<Material> sharedMaterial() const { return SharedMaterialAt(0); }
  void setSharedMaterial(const Ref<Material>& material);
  /// One for each sub-mesh; further ones draw the last sub-mesh again. Arrays go in and out as
  /// copies.
  Array<Ref<Material>> sharedMaterials() const;
  void setSharedMaterials(const Array<Ref<Material>>& materials);
  int materialCount() const { return materials_ ? materials_.length() : 0; }
  /// Null outside the list.
  Ref<Material> SharedMaterialAt(int index) const;

  /// These replace a shared material by a copy that is this renderer's own, once.
  Ref<Material> material();
  void setMaterial(const Ref<Material>& material);
  Array<Ref<Material>> materials();
  void setMaterials(const Array<Ref<Material>>& materials);

  /// Both copy. Null removes the block.
  void SetPropertyBlock(const Ref<MaterialPropertyBlock>& block);
  void GetPropertyBlock(const Ref<MaterialPropertyBlock>& block) const;
  bool HasPropertyBlock() const { return block_ != nullptr; }
  /// A block for the draws with one material, which they take instead of the renderer's own.
  void SetPropertyBlock(const Ref<MaterialPropertyBlock>& block, int materialIndex);
  void GetPropertyBlock(const Ref<MaterialPropertyBlock>& block, int materialIndex) const;

  String sortingLayerName() const;
  void setSortingLayerName(const String& name);

  /// What was set, or else the kind of renderer's own.
  Bounds localBounds() const { return localBounds_ ? *localBounds_ : ownLocalBounds(); }
  void setLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }
  void ResetLocalBounds() { localBounds_.reset(); }
  /// In the world. Once set, it stands for what is drawn: a camera that cannot see the set
  /// bounds does not draw the renderer.
  Bounds bounds() const { return bounds_ ? *bounds_ : ownBounds(); }
  void setBounds(const Bounds& bounds) { bounds_ = bounds; }
  void ResetBounds() { bounds_.reset(); }
  /// The object's, as the renderer draws with them.
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;

  /// Whether it is drawn as part of a mesh that was combined for a hierarchy, and whose root.
  virtual bool isPartOfStaticBatch() const { return false; }
  virtual Ref<Transform> staticBatchRootTransform() const { return nullptr; }

  /// Whether a camera saw it in the last frame that was drawn.
  bool isVisible() const { return visible_; }
  /// Whether, in the last frame drawn, it had nothing at all to draw, in sight or not: no sprite,
  /// mesh or particles yet. Its sight then says nothing of its object's. Only the cameras that
  /// asked for its draws tell: not those that leave its layer out or miss its set bounds, nor any
  /// while `forceRenderingOff` is set. With none asking, it counts as any other renderer.
  bool hadNothingToDraw() const { return hadNothingToDraw_; }

  /// Adds what it would draw for the list's camera, unless rendering is forced off or the set
  /// bounds lie out of the camera's sight.
  void CollectDraws(DrawList& draws);

  void OnEnable() override;
  void OnDisable() override;

  int sortingLayerId = 0;
  int sortingOrder = 0;
  uint32_t renderingLayerMask = 1;
  int lightmapIndex = -1;
  Vector4 lightmapScaleOffset = {1, 1, 0, 0};
  /// The pipeline draws no shadows, so only `ShadowsOnly` has an effect: nothing is drawn.
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  // Only stored.
  bool receiveShadows = true;
  LightProbeUsage lightProbeUsage = LightProbeUsage::Blend;
  ReflectionProbeUsage reflectionProbeUsage = ReflectionProbeUsage::Blend;
  /// Draws nothing while it is set, though enabled.
  bool forceRenderingOff = false;
  /// Reflection probes are chosen around this one's place rather than the bounds' centre.
  Ref<Transform> probeAnchor;
  // Only stored: there is no realtime global illumination, no light probe proxy volume, no
  // motion vector pass, no occlusion culling, and draws are not ordered by priority.
  int realtimeLightmapIndex = -1;
  Vector4 realtimeLightmapScaleOffset = {1, 1, 0, 0};
  Ref<GameObject> lightProbeProxyVolumeOverride;
  MotionVectorGenerationMode motionVectorGenerationMode = MotionVectorGenerationMode::Object;
  bool allowOcclusionWhenDynamic = true;
  int rendererPriority = 0;
  bool staticShadowCaster = false;

  /// The reflection probes that touch the renderer, as its anchor places it.
  std::vector<ReflectionProbeBlendInfo> GetClosestReflectionProbes() const;

 protected:
  virtual Bounds ownLocalBounds() const { return {}; }
  virtual Bounds ownBounds() const;
  virtual void AddDraws(DrawList& /*draws*/) {}

  /// A draw of the mesh's first sub-mesh with the first material and this renderer's settings.
  DrawItem MakeDraw(const Ref<Mesh>& mesh, const Matrix4x4& matrix) const;
  /// Adds a draw for each material.
  void AddMeshDraws(DrawList& draws, const Ref<Mesh>& mesh, const Matrix4x4& matrix) const;
  /// The block that the draws with that material take.
  const Ref<MaterialPropertyBlock>& BlockFor(int materialIndex) const;

  void DropReferences() override;

 private:
  friend class Culling;

  Ref<Material> OwnMaterialAt(int index);
  void setVisible(bool visible);

  Array<Ref<Material>> materials_;
  std::vector<int> ownMaterialIds_;
  Ref<MaterialPropertyBlock> block_;
  /// By material; null where the renderer's own block serves.
  std::vector<Ref<MaterialPropertyBlock>> materialBlocks_;
  std::optional<Bounds> localBounds_;
  std::optional<Bounds> bounds_;
  /// What the cameras that asked for its draws in this frame found, the most telling kept, so
  /// that their order does not matter.
  enum class Offers : uint8_t { Unasked, Nothing, Something };

  bool visible_ = false;
  bool seenThisFrame_ = false;
  Offers offersThisFrame_ = Offers::Unasked;
  bool hadNothingToDraw_ = false;
};

}  // namespace kr
