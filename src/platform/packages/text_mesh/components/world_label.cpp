/*
 * Draws a label's mesh through a mesh filter and a mesh renderer, with the label's own copies of
 * the part materials. `Show` stores the sources and textures, lets `UpdateCopies` fill the copies,
 * and then hands over mesh and materials. `LateUpdate` fills the same copies again, so a changed
 * mask or tint shows without a new mesh.
 */
#include "platform/packages/text_mesh/components/world_label.h"

#include "base/members.h"
#include "platform/engine/rendering/device/render_state.h"

namespace kr::text_mesh {
namespace {

/// A hard edge is a fade too short to see.
constexpr float kHardEdge = 0.001f;
/// After everything else in the scene, transparent things included.
constexpr int kOverlayQueue = 4000;

}  // namespace

void WorldLabel::Reflect(MemberTable& members) {
  members.Field<&WorldLabel::maskKind>("maskKind");
  members.Field<&WorldLabel::maskArea_>("maskArea");
  members.Field<&WorldLabel::maskSoftness_>("maskSoftness");
}

// Only stores the values; the next `UpdateCopies` writes them into the materials.
void WorldLabel::SetMask(MaskKind kind, Vector4 area, Vector2 softness) {
  maskKind = kind;
  maskArea_ = area;
  maskSoftness_ = softness;
}

void WorldLabel::OnAdded() {
  Super::OnAdded();
  // Called for their effect: each adds its component if the object has none.
  meshFilter();
  renderer();
}

void WorldLabel::OnDisable() {
  Super::OnDisable();
  // Looks the filter up instead of calling `meshFilter()`, which would add one.
  if (const Ref<MeshFilter> filter = GetComponent<MeshFilter>()) filter->setSharedMesh(nullptr);
}

void WorldLabel::LateUpdate() {
  NoticeChanges(/*canvasScale=*/1);
  UpdateCopies();
}

void WorldLabel::Show(const Ref<Mesh>& mesh, std::span<const MeshInfo> parts) {
  // Drawings that remain keep their copies, so materials are reused from one mesh to the next.
  drawings_.resize(parts.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    drawings_[i].source = parts[i].material;
    drawings_[i].texture = parts[i].texture;
  }
  // Must come before the copies are collected, since a new drawing has none yet.
  UpdateCopies();
  std::vector<Ref<Material>> materials;
  for (const Drawing& drawing : drawings_) materials.push_back(drawing.copy);
  meshFilter()->setSharedMesh(mesh);
  renderer()->setSharedMaterials(Array<Ref<Material>>::Of(materials));
}

void WorldLabel::DropReferences() {
  drawings_.clear();
  Super::DropReferences();
}

void WorldLabel::ApplyDepthAndFaces(Material& copy) const {
  const LabelSettings& look = settings();
  copy.SetInt("_CullMode", static_cast<int>(look.cullsBackFaces ? CullMode::Back : CullMode::Off));
  copy.SetInt("_ZTestMode", static_cast<int>(look.isOverlay ? CompareFunction::Always
                                                            : CompareFunction::LessEqual));
  if (look.isOverlay) copy.setRenderQueue(kOverlayQueue);
}

void WorldLabel::UpdateCopies() {
  Vector2 softness;
  if (maskKind != MaskKind::None) {
    // A soft mask of {0, 5} becomes {0.001, 5}; a hard one gets 0.001 on both axes.
    softness = Vector2::Max(maskKind == MaskKind::Soft ? maskSoftness_ : Vector2(),
                            {kHardEdge, kHardEdge});
  }
  for (Drawing& drawing : drawings_) {
    const Ref<Material> source = drawing.source ? drawing.source : defaultMaterial();
    if (!drawing.copy) drawing.copy = New<Material>();
    Material& copy = *drawing.copy;
    copy.setShader(source->shader());
    // Overwrites the copy's properties, so the label's own values have to follow it.
    copy.CopyPropertiesFrom(source);
    copy.setMainTexture(drawing.texture);
    copy.setColor(source->color() * canvasRenderer()->tint);
    copy.SetVector("_ClipRect", maskArea_);
    copy.SetVector("_ClipSoftness", {softness.x, softness.y, 0, 0});
    ApplyDepthAndFaces(copy);
  }
}

}  // namespace kr::text_mesh
