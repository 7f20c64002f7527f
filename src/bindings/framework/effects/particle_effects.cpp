#include "base/delegate.h"
#include "bindings/wrap/rows.h"
#include "framework/components/particles/particle_controller.h"
#include "framework/components/particles/particle_random_play.h"
#include "framework/components/particles/particle_shader_adjust_color.h"
#include "framework/components/particles/particle_shader_batch_adjust_color.h"
#include "framework/components/particles/pool_particle_life_controller.h"
#include "framework/components/particles/scale_particles.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/materials/material.h"

namespace kr {
namespace {

void Describe(Wrap<ParticleController>& w) {
  w.Constructor<>();
  w.Field<&ParticleController::particle>("particle", 2093002614);
  w.Field<&ParticleController::duration>("duration");
}

void Describe(Wrap<ParticleRandomPlay>& w) {
  w.Constructor<>();
  w.Field<&ParticleRandomPlay::ps>("ps", 2093002614);
  w.Field<&ParticleRandomPlay::maxDelay>("maxDelay");
}

void Describe(Wrap<ParticleShaderAdjustColor>& w) {
  using Self = ParticleShaderAdjustColor;
  w.Constructor<>();
  w.Field<&Self::color>("color");
  w.Field<&Self::colorStrength>("colorStrength");
  w.Field<&Self::updateColorOnce>("updateColorOnce");
}

void Describe(Wrap<ParticleShaderBatchAdjustColor>& w) {
  using Self = ParticleShaderBatchAdjustColor;
  w.Constructor<>();
  w.Field<&Self::color>("color");
  w.Field<&Self::colorStrength>("colorStrength");
  w.Field<&Self::updateColorOnce>("updateColorOnce");
  w.Field<&Self::renderers>("renderers", 4147619162);
  w.Field<&Self::sharedMaterial>("sharedMaterial");
}

void Describe(Wrap<PoolParticleLifeController>& w) {
  using Self = PoolParticleLifeController;
  w.Constructor<>();
  w.Method<Overload<float, const Action<>&>(&Self::StartToRecycle)>(
      "StartToRecycle(delay, callback)", 2336918108);
  w.Method<Overload<>(&Self::StartToRecycle)>("StartToRecycle", 778197238);
  w.Method<&Self::Recycle>("Recycle", 4043405478);
  w.Method<&Self::AutoSetRecycleTime>("AutoSetRecycleTime", 4152038018);
  w.Method<&Self::SetSpeed>("SetSpeed(speed)", 1741403981);
  w.Method<&Self::MovePoolParent>("MovePoolParent", 238445259);
  w.Field<&Self::particle>("particle", 2093002614);
  w.Field<&Self::delayToRecycle>("delayToRecycle");
}

void Describe(Wrap<ScaleParticles>& w) {
  w.Constructor<>();
  w.Field<&ScaleParticles::scaleSize>("ScaleSize");
}

}  // namespace

void AddParticleEffectRows(Rows& rows) {
  rows.Add<ParticleController>(Describe);
  rows.Add<ParticleRandomPlay>(Describe);
  rows.Add<ParticleShaderAdjustColor>(Describe);
  rows.Add<ParticleShaderBatchAdjustColor>(Describe);
  rows.Add<PoolParticleLifeController>(Describe);
  rows.Add<ScaleParticles>(Describe);
}

}  // namespace kr
