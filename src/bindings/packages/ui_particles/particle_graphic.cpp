#include "platform/packages/ui_particles/particle_graphic.h"
#include "bindings/engine/ui/repeated_members.h"
#include "bindings/wrap/rows.h"

namespace kr {
namespace {

using ui_particles::ParticleGraphic;

void Describe(Wrap<ParticleGraphic>& w) {
  w.Constructor<>();
  w.Method<&ParticleGraphic::Play>("Play");
  w.Method<&ParticleGraphic::Pause>("Pause");
  w.Method<&ParticleGraphic::Stop>("Stop");
  w.Method<&ParticleGraphic::Clear>("Clear");
  w.Method("SetEffect(effect)", [](ParticleGraphic& self, const Ref<GameObject>& effect) {
    self.SetEffect(effect, true);
  });
  w.Method<&ParticleGraphic::SetEffect>("SetEffect(effect, destroyOld)");
  w.Method<&ParticleGraphic::SetEffectFromTemplate>("SetEffectFromTemplate(original)");
  w.Method("CollectSystems", [](ParticleGraphic& self) { self.CollectSystems(self.gameObject()); });
  w.Method<&ParticleGraphic::CollectSystems>("CollectSystems(root)");
  RepeatMaskableGraphic(w);
  w.Property<&ParticleGraphic::raycastTarget, &ParticleGraphic::setRaycastTarget>("raycastTarget");
  w.Property<&ParticleGraphic::scale, &ParticleGraphic::setScale>("scale");
  w.AutoProperty<&ParticleGraphic::ignoresCanvasScaler>("ignoresCanvasScaler");
  w.AutoProperty<&ParticleGraphic::shrinksByMaterial>("shrinksByMaterial");
  w.AutoProperty<&ParticleGraphic::axisScales>("axisScales");
  w.AutoProperty<&ParticleGraphic::activeMeshes>("activeMeshes");
  w.Property<&ParticleGraphic::systems>("systems");
  w.Property<&ParticleGraphic::materialForRendering>("materialForRendering");
}

}  // namespace

void AddParticleGraphicRows(Rows& rows) {
  rows.Add<ParticleGraphic>(Describe);
}

}  // namespace kr
