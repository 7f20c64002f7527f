#include "platform/packages/ui_particles/particle_graphic.h"

#include "base/members.h"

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
}

void ParticleGraphic::OnEnable() {
  Super::OnEnable();
  if (systems_->empty()) CollectSystems(gameObject());
}

void ParticleGraphic::ForEachSystem(void (ParticleSystem::*command)(bool withChildren)) {
  for (const Ref<ParticleSystem>& system : systems_->ToArray()) {
    if (system) (*system.*command)(/*withChildren=*/false);
  }
}

}  // namespace kr::ui_particles
