#pragma once

#include "platform/engine/scene/scripted_behaviour.h"
#include "platform/packages/skeletal/assets/skeleton_data_asset.h"
#include "platform/packages/skeletal/components/mask_materials.h"
#include "platform/packages/skeletal/mesh/mesh_generator.h"
#include "platform/packages/skeletal/mesh/mesh_planning.h"

namespace kr::skeletal {

class SkeletonRenderer;

using InstructionListener = NamedDelegate<"Skeletal.Scene.SkeletonRenderer+InstructionListener",
                                          Module::Game, void(Ref<RendererInstruction>)>;
using RendererListener = NamedDelegate<"Skeletal.Scene.SkeletonRenderer+RendererListener",
                                       Module::Game, void(Ref<SkeletonRenderer>)>;

/// Builds a skeleton from an asset and, in each late update, turns its pose into the mesh that the
/// object's mesh renderer draws. It does not move the skeleton.
class SkeletonRenderer : public Extends<SkeletonRenderer, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.Scene.SkeletonRenderer", Module::Game);
  static void Reflect(MemberTable& members);

  /// Builds the skeleton, unless there is a valid one and `overwrite` is false.
  void Initialize(bool overwrite);
  /// `skeleton`, built first if need be.
  Ref<Skeleton> InitializedSkeleton();
  /// Empties the mesh and returns to the setup pose.
  virtual void ClearState();

  void ApplyMeshSettings(const MeshGenerator::Settings& settings);
  void ReserveVertices(int count) { generator_->ReserveVertices(count); }

  /// Makes separators of the slots whose names match. With `remember`, the separators' names are
  /// kept, and so hold for a skeleton that is built later.
  void FindSeparators(const String& prefix, bool replace, bool remember);
  void FindSeparators(const Func<String, bool>& matches, bool replace, bool remember);
  /// Makes the remembered names the separators.
  void RestoreSeparators();

  void OnAdded() override;
  void Awake() override { Initialize(false); }
  void LateUpdate() override;
  void OnDisable() override;

  Ref<SkeletonDataAsset> skeletonAsset;
  String initialSkinName;
  bool initialFlipX = false;
  bool initialFlipY = false;

  // The mesh generator's settings.
  float depthSpacing = 0;
  bool useClipping = true;
  bool immutableTriangles = false;
  bool premultiplyColors = true;
  bool tintBlack = false;
  bool addNormals = false;
  bool calculateTangents = false;

  /// Draws everything with the first image's material, and ignores separators.
  bool singleSubmesh = false;
  bool clearStateOnDisable = false;
  /// Whether the component draws nothing itself while there is an instruction override.
  bool disableRenderingOnOverride = true;
  MaskInteraction maskInteraction = MaskInteraction::None;
  Ref<MaskMaterials> maskMaterials = New<MaskMaterials>();

  /// Each starts a new submesh.
  const ListRef<Ref<Slot>> separatorSlots = New<List<Ref<Slot>>>();
  const MaterialMap materialOverrides = New<MaterialMap::Pointee>();
  const SlotMaterials slotMaterials = New<SlotMaterials::Pointee>();

  bool valid = false;
  Ref<Skeleton> skeleton;

  /// Given each frame's instruction, to draw it in their own way.
  InstructionListener instructionOverride;
  /// May change the vertices before they go into the mesh.
  MeshBuffersListener verticesGenerated;
  RendererListener rebuilt;

 protected:
  /// A new skeleton is in place, and nobody has been told yet.
  virtual void OnSkeletonBuilt() {}
  void DropReferences() override;

 private:
  MeshGenerator::Settings MeshSettings() const;
  void Plan();
  void WriteMesh();
  void AssignMaterials();
  void ClearMesh();

  std::vector<String> SeparatorNames() const;

  Array<String> separatorNames_;
  const Ref<MeshGenerator> generator_ = New<MeshGenerator>();
  const Ref<RendererInstruction> planned_ = New<RendererInstruction>();
  /// What the mesh's triangles were made for; only kept while triangles are immutable.
  const Ref<RendererInstruction> written_ = New<RendererInstruction>();
  Ref<Mesh> mesh_;
};

}  // namespace kr::skeletal
