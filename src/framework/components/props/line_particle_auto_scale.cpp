/*
 * On each update, centres a particle system between the two points of a line, turns it towards the
 * second and stretches its shape to their distance. It does nothing without both targets or with
 * another number of points.
 */
#include "framework/components/props/line_particle_auto_scale.h"

#include "base/members.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/rendering/components/line_renderer.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

void LineParticleAutoScale::Reflect(MemberTable& members) {
  members.Field<&LineParticleAutoScale::targetLine>("targetLine");
  members.Field<&LineParticleAutoScale::targetParticle>("targetParticle");
}

void LineParticleAutoScale::Update() {
  if (!targetLine || !targetParticle || targetLine->positionCount() != 2) return;
  const Vector3 from = targetLine->GetPosition(0);
  const Vector3 to = targetLine->GetPosition(1);
  targetParticle->transform()->setPosition((from + to) / 2);
  // Turned after the move, as the direction is taken from the new position.
  targetParticle->transform()->LookAt(to);
  targetParticle->shape.scale.z = Vector3::Distance(from, to);
}

}  // namespace kr
