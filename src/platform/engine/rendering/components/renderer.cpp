/*
 * Keeps the materials, property blocks, sorting settings and bounds that kinds of renderer have in
 * common, and turns them into draw items. `CollectDraws` is the way in for a camera's list: it
 * checks the forced-off flag and the set bounds, then hands over to the overridden `AddDraws`,
 * which can build its items with `MakeDraw` or `AddMeshDraws`. Materials stay shared until
 * `material` or `materials` is called, which puts copies in their slots and remembers the copies'
 * ids. Enabling and disabling enters the renderer in `EnabledList` and takes it out again.
 */
#include "platform/engine/rendering/components/renderer.h"

#include <algorithm>

#include "base/checks.h"
#include "base/members.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/components/sorting_layer.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scripted_behaviour.h"
#include "platform/engine/services/log.h"

namespace kr {

// Property blocks, the ids of own materials and the per-frame visibility state are not listed
// here. The set bounds are listed without a name.
void Renderer::Reflect(MemberTable& members) {
  members.Field<&Renderer::materials_>("materials");
  members.Field<&Renderer::sortingLayerId>("sortingLayerId");
  members.Field<&Renderer::sortingOrder>("sortingOrder");
  members.Field<&Renderer::renderingLayerMask>("renderingLayerMask");
  members.Field<&Renderer::lightmapIndex>("lightmapIndex");
  members.Field<&Renderer::lightmapScaleOffset>("lightmapScaleOffset");
  members.Field<&Renderer::shadowCastingMode>("shadowCastingMode");
  members.Field<&Renderer::receiveShadows>("receiveShadows");
  members.Field<&Renderer::lightProbeUsage>("lightProbeUsage");
  members.Field<&Renderer::reflectionProbeUsage>("reflectionProbeUsage");
  members.Field<&Renderer::forceRenderingOff>("forceRenderingOff");
  members.Field<&Renderer::probeAnchor>("probeAnchor");
  members.Field<&Renderer::realtimeLightmapIndex>("realtimeLightmapIndex");
  members.Field<&Renderer::realtimeLightmapScaleOffset>("realtimeLightmapScaleOffset");
  members.Field<&Renderer::lightProbeProxyVolumeOverride>("lightProbeProxyVolumeOverride");
  members.Field<&Renderer::motionVectorGenerationMode>("motionVectorGenerationMode");
  members.Field<&Renderer::allowOcclusionWhenDynamic>("allowOcclusionWhenDynamic");
  members.Field<&Renderer::rendererPriority>("rendererPriority");
  members.Field<&Renderer::staticShadowCaster>("staticShadowCaster");
  members.Copied<&Renderer::localBounds_>();
  members.Copied<&Renderer::bounds_>();
}

void Renderer::setSharedMaterial(const Ref<Material>& material) {
  RequireAlive();
  // With no list yet, a single slot is made to hold the material; otherwise only slot 0 changes
  // and the other materials stay.
  if (materialCount() == 0) materials_ = Array<Ref<Material>>::OfLength(1);
  materials_.Set(0, material);
}

Array<Ref<Material>> Renderer::sharedMaterials() const {
  return materials_ ? Array<Ref<Material>>::Of(materials_.ToVector())
                    : Array<Ref<Material>>::OfLength(0);
}

void Renderer::setSharedMaterials(const Array<Ref<Material>>& materials) {
  RequireAlive();
  // Null leaves the renderer without materials, so `AddMeshDraws` then adds nothing.
  materials_ = materials ? Array<Ref<Material>>::Of(materials.ToVector()) : nullptr;
}

Ref<Material> Renderer::SharedMaterialAt(int index) const {
  if (index < 0 || index >= materialCount()) return nullptr;
  return materials_[index];
}

Ref<Material> Renderer::material() {
  return OwnMaterialAt(0);
}

// Stores the given material itself. A copy is made only when `material` or `materials` is next
// called, unless it already is one of this renderer's own.
void Renderer::setMaterial(const Ref<Material>& material) {
  setSharedMaterial(material);
}

Array<Ref<Material>> Renderer::materials() {
  // Each slot is made own separately, so one shared material in two slots ends up as two different
  // copies.
  for (int i = 0; i < materialCount(); ++i) OwnMaterialAt(i);
  return sharedMaterials();
}

void Renderer::setMaterials(const Array<Ref<Material>>& materials) {
  setSharedMaterials(materials);
}

void Renderer::SetPropertyBlock(const Ref<MaterialPropertyBlock>& block) {
  RequireAlive();
  // An existing block is overwritten in place, which saves making a new one. Without one, or for a
  // null or empty argument, `CopyOf` decides what is kept.
  if (block_ && block && !block->isEmpty()) {
    *block_ = *block;
  } else {
    block_ = MaterialPropertyBlock::CopyOf(block);
  }
}

void Renderer::GetPropertyBlock(const Ref<MaterialPropertyBlock>& block) const {
  if (block_) {
    *block = *block_;
  } else {
    block->Clear();
  }
}

void Renderer::SetPropertyBlock(const Ref<MaterialPropertyBlock>& block, int materialIndex) {
  RequireAlive();
  // Index 0 is accepted even without materials, so a block can be set before the first material
  // is.
  CheckIndex(materialIndex, std::max(materialCount(), 1));
  // The list grows only as far as needed: setting index 2 first makes three entries, of which 0
  // and 1 stay null and fall back to the general block.
  if (materialBlocks_.size() <= static_cast<size_t>(materialIndex))
    materialBlocks_.resize(materialIndex + 1);
  materialBlocks_[materialIndex] =
      block && !block->isEmpty() ? MaterialPropertyBlock::CopyOf(block) : nullptr;
}

void Renderer::GetPropertyBlock(const Ref<MaterialPropertyBlock>& block, int materialIndex) const {
  CheckIndex(materialIndex, std::max(materialCount(), 1));
  const bool has =
      static_cast<size_t>(materialIndex) < materialBlocks_.size() && materialBlocks_[materialIndex];
  if (has) {
    *block = *materialBlocks_[materialIndex];
  } else {
    // The caller's block is emptied rather than filled from the general block, although draws with
    // this material do fall back to that one.
    block->Clear();
  }
}

String Renderer::sortingLayerName() const {
  return SortingLayer::IdToName(sortingLayerId);
}

void Renderer::setSortingLayerName(const String& name) {
  // An unknown name gives -1, which becomes 0, the id of "Default". Ids of layers are not
  // negative, so the others pass unchanged.
  sortingLayerId = std::max(SortingLayer::NameToId(name), 0);
}

Bounds Renderer::ownBounds() const {
  // Starts from `localBounds` rather than `ownLocalBounds`, so local bounds that were set also
  // shape the world bounds.
  return TransformBounds(transform()->localToWorldMatrix(), localBounds());
}

void Renderer::CollectDraws(DrawList& draws) {
  if (forceRenderingOff) return;
  // Only bounds that were set are tested, not computed ones. A list without a camera skips the
  // test. Both early returns leave `offersThisFrame_` as it was, since a camera that never asked
  // cannot tell whether there was anything to draw.
  if (bounds_ && draws.camera() && !Frustum::Of(draws.camera()->cullingMatrix()).Overlaps(*bounds_))
    return;
  const int offered = draws.offered();
  AddDraws(draws);
  // Relies on the order of the `Offers` values. If one camera finds nothing and another finds
  // something, the result is `Something` whichever came first.
  offersThisFrame_ =
      std::max(offersThisFrame_, draws.offered() > offered ? Offers::Something : Offers::Nothing);
}

std::vector<ReflectionProbeBlendInfo> Renderer::GetClosestReflectionProbes() const {
  Bounds around = bounds();
  // Only the centre moves; the size of the renderer's bounds is kept.
  if (probeAnchor) around.center = probeAnchor->position();
  return ReflectionProbe::Touching(around);
}

void Renderer::OnEnable() {
  EnabledList<Renderer>::Add(this);
}

void Renderer::OnDisable() {
  EnabledList<Renderer>::Remove(this);
  // The frame's findings are reset before listeners hear of the change, so no sighting from before
  // outlasts the disabling.
  seenThisFrame_ = false;
  offersThisFrame_ = Offers::Unasked;
  setVisible(false);
}

DrawItem Renderer::MakeDraw(const Ref<Mesh>& mesh, const Matrix4x4& matrix) const {
  return {.mesh = mesh,
          .material = sharedMaterial(),
          .matrix = matrix,
          .block = block_,
          .lightmapIndex = lightmapIndex,
          .lightmapScaleOffset = lightmapScaleOffset,
          .layer = sceneObject().layer(),
          .renderingLayerMask = renderingLayerMask,
          .sortingLayerId = sortingLayerId,
          .sortingOrder = sortingOrder};
}

void Renderer::AddMeshDraws(DrawList& draws, const Ref<Mesh>& mesh, const Matrix4x4& matrix) const {
  if (!mesh) return;
  // The number of materials decides the number of draws: two sub-meshes with one material give a
  // single draw, of the first sub-mesh.
  for (int i = 0; i < materialCount(); ++i) {
    DrawItem item = MakeDraw(mesh, matrix);
    item.material = materials_[i];
    item.block = BlockFor(i);
    // Two sub-meshes with three materials are drawn as 0, 1, 1.
    item.subMesh = std::min(i, mesh->subMeshCount() - 1);
    draws.Add(std::move(item));
  }
}

// A material's block replaces the general one entirely; the two are not merged. The reference
// points into this renderer's members, so it must not be kept across a `SetPropertyBlock`.
const Ref<MaterialPropertyBlock>& Renderer::BlockFor(int materialIndex) const {
  const bool has =
      static_cast<size_t>(materialIndex) < materialBlocks_.size() && materialBlocks_[materialIndex];
  return has ? materialBlocks_[materialIndex] : block_;
}

void Renderer::DropReferences() {
  block_ = nullptr;
  materialBlocks_.clear();
  probeAnchor = nullptr;
  lightProbeProxyVolumeOverride = nullptr;
  Super::DropReferences();
}

Ref<Material> Renderer::OwnMaterialAt(int index) {
  const Ref<Material> current = SharedMaterialAt(index);
  // A null slot stays null, and a material already copied for this renderer is returned as it is,
  // so repeated calls do not pile up copies.
  if (!current || std::ranges::count(ownMaterialIds_, current->instanceId()) > 0) return current;

  const Ref<Material> own = New<Material>(current);
  own->setName(current->name() + " (Instance)");
  materials_.Set(index, own);
  // Fits the ids to the present number of materials, so that the index below is in range after the
  // list has grown.
  ownMaterialIds_.resize(materialCount());
  ownMaterialIds_[index] = own->instanceId();
  return own;
}

void Renderer::setVisible(bool visible) {
  // The flag changes first, so listeners that ask `isVisible` get the new value, and an unchanged
  // value notifies nobody. Without an object the flag still changes, but silently.
  if (std::exchange(visible_, visible) == visible || !isAttached()) return;
  for (const Ref<ScriptedBehaviour>& listener : GetComponents<ScriptedBehaviour>()) {
    // An earlier listener may have destroyed a later one in the same round.
    if (!listener || listener->isBeingDestroyed()) continue;
    Guarded([&] { visible ? listener->OnBecameVisible() : listener->OnBecameInvisible(); });
  }
}

Matrix4x4 Renderer::localToWorldMatrix() const {
  return transform()->localToWorldMatrix();
}

Matrix4x4 Renderer::worldToLocalMatrix() const {
  return transform()->worldToLocalMatrix();
}

}  // namespace kr
