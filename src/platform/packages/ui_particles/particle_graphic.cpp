/*
 * Gathers particle systems and turns their particles into the quads of one canvas mesh.
 * CollectSystems chooses the systems, NoticeChanges requests a new mesh while there are particles
 * to show, and FillMesh has AddParticles append a quad for each particle look. All quads share the
 * one texture that mainTexture finds, and the order of systems_ decides both the drawing order and
 * which entry of activeMeshes applies.
 */
#include "platform/packages/ui_particles/particle_graphic.h"

#include "base/members.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/particles/particle_renderer.h"
#include "platform/engine/ui/canvas/canvas.h"

namespace kr::ui_particles {

void ParticleGraphic::Reflect(MemberTable& members) {
  members.Field<&ParticleGraphic::systems_>("systems");
  members.Field<&ParticleGraphic::axisScales>("axisScales");
  members.Field<&ParticleGraphic::ignoresCanvasScaler>("ignoresCanvasScaler");
  members.Field<&ParticleGraphic::shrinksByMaterial>("shrinksByMaterial");
}

void ParticleGraphic::SetEffect(const Ref<GameObject>& effect, bool destroyOld) {
  if (!effect) return;
  // Must come before CollectSystems, which looks up the hierarchy for each system's owner: an
  // effect still under another graphic would have its systems left out.
  effect->transform()->SetParent(transform(), /*keepWorldPose=*/false);
  effect->transform()->setLocalPosition({});
  // Iterates over a copy, since destroying children may change the original list.
  for (const Ref<Transform>& child : std::vector(transform()->children())) {
    if (!child || child->gameObject() == effect) continue;
    if (destroyOld) Destroy(child->gameObject());
    child->gameObject()->SetActive(false);
  }
  CollectSystems(effect);
}

void ParticleGraphic::SetEffectFromTemplate(const Ref<GameObject>& original) {
  if (original) SetEffect(Instantiate(original, transform()), /*destroyOld=*/true);
}

void ParticleGraphic::CollectSystems(const Ref<GameObject>& root) {
  if (!root) return;
  systems_->Clear();
  for (const Ref<ParticleSystem>& system : root->GetComponentsInChildren<ParticleSystem>(true)) {
    // The nearest graphic above a system owns it, so a nested graphic's systems are not drawn
    // twice. A system under no graphic is accepted.
    const Ref<ParticleGraphic> owner = system->GetComponentInParent<ParticleGraphic>(true);
    if (!owner || owner == this) systems_->Add(system);
  }
  // The texture comes from the first system's renderer.
  SetMaterialDirty();
}

void ParticleGraphic::OnEnable() {
  Super::OnEnable();
  // Keeps a list that was filled earlier, by SetEffect for instance.
  if (systems_->empty()) CollectSystems(gameObject());
}

Ref<Texture> ParticleGraphic::mainTexture() const {
  // Passes over systems that have no renderer, material or texture, so the first texture found
  // serves them all.
  for (const Ref<ParticleSystem>& system : systems_->ToArray()) {
    const Ref<ParticleRenderer> renderer =
        system ? system->GetComponent<ParticleRenderer>() : nullptr;
    const Ref<Material> material = renderer ? renderer->sharedMaterial() : nullptr;
    if (material && material->mainTexture()) return material->mainTexture();
  }
  return Super::mainTexture();
}

void ParticleGraphic::NoticeChanges(float canvasScale) {
  Super::NoticeChanges(canvasScale);
  bool hasParticles = false;
  for (const Ref<ParticleSystem>& system : systems_->ToArray())
    hasParticles |= system && system->particleCount() > 0;
  // After the last particle dies, drewParticles_ still asks for one more mesh, which comes out
  // empty and clears the old picture.
  if (hasParticles || drewParticles_) SetVerticesDirty();
}

void ParticleGraphic::FillMesh(VertexBuilder& mesh) {
  const Array<Ref<ParticleSystem>> systems = systems_->ToArray();
  for (int i = 0; i < systems.length(); ++i) {
    const Ref<ParticleSystem>& system = systems[i];
    if (system && system->isActiveAndEnabled() && IsMeshActive(i)) AddParticles(*system, mesh);
  }
  drewParticles_ = mesh.vertexCount() > 0;
}

bool ParticleGraphic::IsMeshActive(int index) const {
  // With three systems and the list {true, false}, the first and third are drawn and the second is
  // not.
  return !activeMeshes || index >= activeMeshes->count() || activeMeshes[index];
}

void ParticleGraphic::AddParticles(const ParticleSystem& system, VertexBuilder& mesh) {
  system.GetLooks(looks_);
  const Matrix4x4 toGraphic = transform()->worldToLocalMatrix();
  const Color tint = color();
  const Ref<Canvas> owner = canvas();
  const float canvasScale = owner && owner->scaleFactor() > 0 ? owner->scaleFactor() : 1;
  // On a canvas scaled by 2, ignoring the scaler halves the places and sizes here, which cancels
  // the canvas's own scaling.
  const Vector3 scales = axisScales * (ignoresCanvasScaler ? 1 / canvasScale : 1);
  for (const ParticleLook& look : looks_) {
    const Vector3 center = Vector3::Scale(toGraphic.MultiplyPoint3x4(look.position), scales);
    const Quaternion turn =
        Quaternion::Euler({look.rotationXY.x, look.rotationXY.y, look.rotation});
    const auto corner = [&](float x, float y) {
      // Sizes are full extents, hence the halves. The depth of the turned corner is dropped below,
      // so a quad 4 wide turned 60 degrees about y appears 2 wide.
      const Vector3 offset = turn * Vector3(x * look.size / 2, y * look.height / 2, 0);
      return center + Vector3::Scale({offset.x, offset.y, 0}, scales);
    };
    const Color32 shade = Color32::From(look.color * tint);
    const Rect& uv = look.uvs;
    mesh.AddQuad(std::array<UIVertex, 4>{
        UIVertex{corner(-1, -1), shade, {uv.x, uv.y}, {}},
        UIVertex{corner(-1, 1), shade, {uv.x, uv.y + uv.height}, {}},
        UIVertex{corner(1, 1), shade, {uv.x + uv.width, uv.y + uv.height}, {}},
        UIVertex{corner(1, -1), shade, {uv.x + uv.width, uv.y}, {}},
    });
  }
}

void ParticleGraphic::ForEachSystem(void (ParticleSystem::*command)(bool withChildren)) {
  for (const Ref<ParticleSystem>& system : systems_->ToArray()) {
    // The children are already in the list, so passing the command down would reach them twice.
    if (system) (*system.*command)(/*withChildren=*/false);
  }
}

}  // namespace kr::ui_particles
