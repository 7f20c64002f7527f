/*
 * Builds a skeleton from its asset and turns its pose into a mesh in each late update.
 * `Initialize` makes the skeleton and sets `valid`, which the later steps test before they use it.
 * `LateUpdate` plans the submeshes, shows the plan to an override, then generates the mesh and
 * passes it and its materials to the object's mesh filter and renderer. `planned_` carries the
 * data between these steps, while `written_` remembers the geometry that immutable triangles were
 * made for.
 */
#include "platform/packages/skeletal/components/skeleton_renderer.h"

#include "base/members.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/components/mesh_renderer.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/log.h"

namespace kr::skeletal {

void SkeletonRenderer::Reflect(MemberTable& members) {
  members.Field<&SkeletonRenderer::skeletonAsset>("skeletonAsset");
  members.Field<&SkeletonRenderer::initialSkinName>("initialSkinName");
  members.Field<&SkeletonRenderer::initialFlipX>("initialFlipX");
  members.Field<&SkeletonRenderer::initialFlipY>("initialFlipY");
  members.Field<&SkeletonRenderer::depthSpacing>("depthSpacing");
  members.Field<&SkeletonRenderer::useClipping>("useClipping");
  members.Field<&SkeletonRenderer::immutableTriangles>("immutableTriangles");
  members.Field<&SkeletonRenderer::premultiplyColors>("premultiplyColors");
  members.Field<&SkeletonRenderer::tintBlack>("tintBlack");
  members.Field<&SkeletonRenderer::addNormals>("addNormals");
  members.Field<&SkeletonRenderer::calculateTangents>("calculateTangents");
  members.Field<&SkeletonRenderer::singleSubmesh>("singleSubmesh");
  members.Field<&SkeletonRenderer::clearStateOnDisable>("clearStateOnDisable");
  members.Field<&SkeletonRenderer::disableRenderingOnOverride>("disableRenderingOnOverride");
  members.Field<&SkeletonRenderer::maskInteraction>("maskInteraction");
  members.Field<&SkeletonRenderer::maskMaterials>("maskMaterials");
  members.Field<&SkeletonRenderer::separatorNames_>("separatorNames");
}

void SkeletonRenderer::OnAdded() {
  sceneObject().GetOrAddComponent<MeshFilter>();
  sceneObject().GetOrAddComponent<MeshRenderer>();
}

void SkeletonRenderer::Initialize(bool overwrite) {
  if (valid && !overwrite) return;
  // The old skeleton and mesh go before the new one is built, so a missing asset leaves the
  // component invalid and empty, not showing the previous skeleton.
  valid = false;
  skeleton = nullptr;
  ClearMesh();
  if (skeletonAsset)
    skeleton = skeletonAsset->CreateSkeleton(initialSkinName, initialFlipX, initialFlipY);
  if (!skeleton) return;

  valid = true;
  // Separators are slots of one particular skeleton, so they are looked up again by name in the
  // new one, before the subclass and the listeners see it.
  RestoreSeparators();
  OnSkeletonBuilt();
  RaiseGuarded(rebuilt, Ref(this));
}

Ref<Skeleton> SkeletonRenderer::InitializedSkeleton() {
  Initialize(false);
  return skeleton;
}

void SkeletonRenderer::ClearState() {
  ClearMesh();
  if (!skeleton) return;
  skeleton->ResetToSetup();
  skeleton->RecomputeWorldTransform();
}

void SkeletonRenderer::OnDisable() {
  if (clearStateOnDisable && valid) ClearState();
}

void SkeletonRenderer::ApplyMeshSettings(const MeshGenerator::Settings& settings) {
  useClipping = settings.useClipping;
  depthSpacing = settings.depthSpacing;
  premultiplyColors = settings.premultiplyColors;
  tintBlack = settings.tintBlack;
  calculateTangents = settings.calculateTangents;
  addNormals = settings.addNormals;
  immutableTriangles = settings.immutableTriangles;
}

MeshGenerator::Settings SkeletonRenderer::MeshSettings() const {
  // These values are positional and must keep the order of the members of `Settings`. Several are
  // bools, so two that changed places would still compile.
  return {useClipping,       depthSpacing, premultiplyColors, tintBlack,
          calculateTangents, addNormals,   immutableTriangles};
}

void SkeletonRenderer::FindSeparators(const String& prefix, bool replace, bool remember) {
  // Every name starts with an empty prefix, so without this test each slot would become a
  // separator.
  if (prefix.empty()) return;
  const auto matches = [&](const String& name) { return name.text().starts_with(prefix.text()); };
  FindSeparators(Func<String, bool>(matches), replace, remember);
}

void SkeletonRenderer::FindSeparators(const Func<String, bool>& matches, bool replace,
                                      bool remember) {
  if (!matches) ThrowArgumentNull("matches");
  if (!valid) return;
  if (replace) separatorSlots->Clear();
  for (const Ref<Slot>& slot : skeleton->slots->ToArray()) {
    if (matches(slot->name()) && !separatorSlots->Contains(slot)) separatorSlots->Add(slot);
  }
  // Remembers all the present separators, not just the new matches: if A was one already and B is
  // found with `replace` false, both names are kept.
  if (remember) separatorNames_ = Array<String>::Of(SeparatorNames());
}

std::vector<String> SkeletonRenderer::SeparatorNames() const {
  std::vector<String> names;
  for (const Ref<Slot>& slot : separatorSlots) names.push_back(slot->name());
  return names;
}

void SkeletonRenderer::RestoreSeparators() {
  if (!valid) return;
  // Separators that were added without being remembered are lost here. With no remembered names
  // the list stays empty.
  separatorSlots->Clear();
  if (!separatorNames_) return;
  for (const String& slotName : separatorNames_) {
    if (const Ref<Slot> slot = skeleton->FindSlot(slotName)) {
      separatorSlots->Add(slot);
    } else {
      Log::Warning("The skeleton has no slot '{}' to separate at.", slotName.text());
    }
  }
}

void SkeletonRenderer::LateUpdate() {
  if (!valid) return;
  // A listener may destroy the component, and this reference keeps the object in memory until the
  // method returns.
  const Ref<SkeletonRenderer> keepAlive = this;
  Plan();
  if (instructionOverride) {
    RaiseGuarded(instructionOverride, planned_);
    // `valid` is read again because the listener may have ended the component, in which case there
    // is no skeleton left to draw.
    if (!valid || disableRenderingOnOverride) return ClearMesh();
  }
  WriteMesh();
}

void SkeletonRenderer::Plan() {
  if (singleSubmesh) {
    PlanSingleSubmesh(planned_, skeleton, nullptr);
    planned_->immutableTriangles = immutableTriangles;
  } else {
    PlanSubmeshes(planned_, skeleton, slotMaterials, separatorSlots,
                  static_cast<bool>(instructionOverride), immutableTriangles);
  }
  // Runs after either kind of plan, so the overrides hold for a single submesh as well.
  ReplaceMaterials(planned_->submeshes, materialOverrides);
}

void SkeletonRenderer::WriteMesh() {
  // Triangles are kept only if they are immutable, a mesh exists and the plan has the geometry
  // that was last written. With `immutableTriangles` off they are rewritten in each frame.
  const bool updateTriangles =
      !mesh_ || !immutableTriangles || RendererInstruction::GeometryDiffers(planned_, written_);
  // Has to come after the comparison above, which reads it. It is filled again only once the mesh
  // is written, so a listener that ends the component leaves no stale record.
  written_->Clear();
  generator_->settings = MeshSettings();
  generator_->Build(planned_, updateTriangles);
  if (verticesGenerated) RaiseGuarded(verticesGenerated, generator_->buffers());
  if (!valid) return;  // A listener has destroyed the component.

  if (!mesh_) mesh_ = New<Mesh>();
  generator_->WriteVertices(mesh_);
  if (updateTriangles) generator_->WriteTriangles(mesh_);
  generator_->WriteLateVertices(mesh_);
  if (immutableTriangles) written_->CopyFrom(planned_);

  if (const auto filter = GetComponent<MeshFilter>()) filter->setSharedMesh(mesh_);
  AssignMaterials();
}

void SkeletonRenderer::AssignMaterials() {
  const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  if (!renderer) return;

  std::vector<Ref<Material>> materials;
  for (const SubmeshInstruction& submesh : planned_->submeshes->view())
    materials.push_back(submesh.material);
  // With no interaction and no `unmasked` array, `Substitute` would change nothing, so the call is
  // left out.
  if (maskMaterials && skeletonAsset &&
      (maskInteraction != MaskInteraction::None || maskMaterials->unmasked)) {
    maskMaterials->Substitute(maskInteraction, skeletonAsset->Materials(), materials);
  }

  // The renderer's array is set only when the count or a material differs. For {A, B} against {A,
  // C} the loop stops after index 1 and the new array is assigned.
  bool same = renderer->materialCount() == std::ssize(materials);
  for (int i = 0; same && i < std::ssize(materials); ++i)
    same = renderer->SharedMaterialAt(i) == materials[i];
  if (!same) renderer->setSharedMaterials(Array<Ref<Material>>::Of(materials));
}

void SkeletonRenderer::ClearMesh() {
  // The record is emptied with the mesh, so that the next comparison is not made against triangles
  // that are gone.
  written_->Clear();
  if (mesh_) mesh_->Clear();
}

void SkeletonRenderer::DropReferences() {
  // `LateUpdate` and `WriteMesh` test this after their listeners have run, so it must be false
  // once the component is being taken apart.
  valid = false;
  skeleton = nullptr;
  separatorSlots->Clear();
  materialOverrides->Clear();
  slotMaterials->Clear();
  verticesGenerated = nullptr;
  rebuilt = nullptr;
  instructionOverride = nullptr;
  // A script may have broken the lists, which must not hold up the destruction.
  Guarded([&] { planned_->Clear(); });
  written_->Clear();
  DestroyImmediate(std::exchange(mesh_, nullptr));
  Super::DropReferences();
}

}  // namespace kr::skeletal
