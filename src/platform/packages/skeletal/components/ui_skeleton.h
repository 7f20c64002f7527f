#pragma once

#include "platform/engine/ui/graphics/maskable_graphic.h"
#include "platform/packages/skeletal/assets/skeleton_data_asset.h"
#include "platform/packages/skeletal/components/skeleton_animator.h"
#include "platform/packages/skeletal/mesh/mesh_generator.h"

namespace kr::skeletal {

/// Animates a skeleton and draws it in a canvas, with its origin at the pivot and one texture for
/// all its images. One of the skeleton's units is the canvas's reference number of pixels.
class UISkeleton : public Extends<UISkeleton, MaskableGraphic, ISkeletonAnimator> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.Scene.UISkeleton", Module::Game);
  static void Reflect(MemberTable& members);

  UISkeleton();

  /// On a new scene object. `parent` and `material` may be null.
  static Ref<UISkeleton> Create(const Ref<SkeletonDataAsset>& asset, const Ref<Transform>& parent,
                                const Ref<Material>& material);
  static Ref<UISkeleton> AddTo(const Ref<GameObject>& object, const Ref<SkeletonDataAsset>& asset,
                               const Ref<Material>& material);

  /// Builds the skeleton, unless there is one and `overwrite` is false.
  void Initialize(bool overwrite);
  /// Drops the skeleton, and draws nothing.
  void Clear();

  bool isValid() const { return skeleton_ != nullptr; }
  const Ref<Skeleton>& skeleton() const { return skeleton_; }
  Ref<SkeletonData> skeletonData() const { return skeleton_ ? skeleton_->data() : nullptr; }
  const Ref<AnimationState>& animationState() const { return state_; }
  const Ref<MeshGenerator>& meshGenerator() const { return generator_; }

  const Ref<Texture>& overrideTexture() const { return overrideTexture_; }
  void setOverrideTexture(const Ref<Texture>& texture);
  /// The override, or else that of the first atlas's first material.
  Ref<Texture> mainTexture() const override;

  /// Generates the mesh of the present pose, which the canvas takes up at its next rebuild.
  void UpdateMesh();
  const Ref<Mesh>& GetLastMesh() const { return mesh_; }

  void Awake() override;
  void Update() override;
  void Update(float deltaTime) override;
  const Ref<AnimationState>& playedState() const override { return state_; }
  void LateUpdate() override;

  Ref<SkeletonDataAsset> skeletonAsset;
  String initialSkinName;
  bool initialFlipX = false;
  bool initialFlipY = false;
  String startingAnimation;
  bool startingLoop = false;
  float timeScale = 1;
  /// Keeps the frame from moving the skeleton or changing its mesh.
  bool freeze = false;
  bool unscaledTime = false;

  PoseListeners listeners;
  /// May change the vertices before they go into the mesh.
  MeshBuffersListener verticesGenerated;

 protected:
  void FillMesh(VertexBuilder& builder) override;
  void DropReferences() override;

 private:
  float PixelsPerUnit() const;
  void GenerateMesh();

  Ref<Skeleton> skeleton_;
  Ref<AnimationState> state_;
  Ref<Texture> overrideTexture_;
  const Ref<MeshGenerator> generator_ = New<MeshGenerator>();
  const Ref<RendererInstruction> planned_ = New<RendererInstruction>();
  Ref<Mesh> mesh_;
  /// What the mesh was scaled by; 0 while it does not show this skeleton.
  float meshScale_ = 0;
};

}  // namespace kr::skeletal
