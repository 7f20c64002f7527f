#include "platform/packages/ui_particles/particle_graphic.h"

#include <algorithm>
#include <cmath>

#include "base/members.h"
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
  effect->transform()->SetParent(transform(), /*keepWorldPose=*/false);
  effect->transform()->setLocalPosition({});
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
    const Ref<ParticleGraphic> owner = system->GetComponentInParent<ParticleGraphic>(true);
    if (!owner || owner == this) systems_->Add(system);
  }
  // The texture comes from the first system's renderer.
  SetMaterialDirty();
}

void ParticleGraphic::OnEnable() {
  Super::OnEnable();
  if (systems_->empty()) CollectSystems(gameObject());
}

Ref<Texture> ParticleGraphic::mainTexture() const {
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
  return !activeMeshes || index >= activeMeshes->count() || activeMeshes[index];
}

void ParticleGraphic::AddParticles(const ParticleSystem& system, VertexBuilder& mesh) const {
  std::vector<Particle> particles(system.particleCount());
  system.GetParticles(particles);
  const Matrix4x4 toGraphic =
      transform()->worldToLocalMatrix() * system.transform()->localToWorldMatrix();
  const Color tint = color();
  const Ref<Canvas> owner = canvas();
  const float canvasScale = owner && owner->scaleFactor() > 0 ? owner->scaleFactor() : 1;
  const Vector3 scales = axisScales * (ignoresCanvasScaler ? 1 / canvasScale : 1);
  for (const Particle& particle : particles) {
    const float age =
        particle.startLifetime > 0
            ? std::clamp(1 - particle.remainingLifetime / particle.startLifetime, 0.f, 1.f)
            : 0;
    const float halfSize =
        particle.startSize / 2 *
        (system.sizeOverLifetime.enabled ? system.sizeOverLifetime.size.Evaluate(age) : 1);
    Color shade = particle.startColor.ToColor() * tint;
    if (system.colorOverLifetime.enabled)
      shade = shade * system.colorOverLifetime.color.Evaluate(age);

    const Vector3 center = Vector3::Scale(toGraphic.MultiplyPoint(particle.position), scales);
    const float angle = particle.rotation * Math::kDegToRad;
    const Vector3 along =
        Vector3{std::cos(angle) * scales.x, std::sin(angle) * scales.y, 0} * halfSize;
    const Vector3 across =
        Vector3{-std::sin(angle) * scales.x, std::cos(angle) * scales.y, 0} * halfSize;
    const Color32 color = Color32::From(shade);
    mesh.AddQuad(std::array<UIVertex, 4>{
        UIVertex{center - along - across, color, {0, 0}, {}},
        UIVertex{center - along + across, color, {0, 1}, {}},
        UIVertex{center + along + across, color, {1, 1}, {}},
        UIVertex{center + along - across, color, {1, 0}, {}},
    });
  }
}

void ParticleGraphic::ForEachSystem(void (ParticleSystem::*command)(bool withChildren)) {
  for (const Ref<ParticleSystem>& system : systems_->ToArray()) {
    if (system) (*system.*command)(/*withChildren=*/false);
  }
}

}  // namespace kr::ui_particles
