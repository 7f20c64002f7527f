/*
 * Registers the stored members of each particle module, and keeps the lists that describe
 * sub-emitters at one length. Each Reflect passes its table to the module's Properties, which
 * names the plain values, and then adds any lists itself, so that other users of Properties do not
 * meet them. The multipliers in Scales are not registered here, as they only read and write curves
 * that are already stored.
 */
#include "platform/engine/particles/particle_settings.h"

#include "base/members.h"
#include "platform/engine/particles/particle_system.h"

namespace kr::particles {

void Main::Reflect(MemberTable& members) {
  Properties(members);
}

void Emission::Reflect(MemberTable& members) {
  Properties(members);
  members.Field<&Emission::bursts>("bursts");
}

void Shape::Reflect(MemberTable& members) {
  Properties(members);
}

void VelocityOverLifetime::Reflect(MemberTable& members) {
  Properties(members);
}

void LimitVelocityOverLifetime::Reflect(MemberTable& members) {
  Properties(members);
}

void InheritVelocity::Reflect(MemberTable& members) {
  Properties(members);
}

void ForceOverLifetime::Reflect(MemberTable& members) {
  Properties(members);
}

void ColorOverLifetime::Reflect(MemberTable& members) {
  Properties(members);
}

void ColorBySpeed::Reflect(MemberTable& members) {
  Properties(members);
}

void SizeOverLifetime::Reflect(MemberTable& members) {
  Properties(members);
}

void SizeBySpeed::Reflect(MemberTable& members) {
  Properties(members);
}

void RotationOverLifetime::Reflect(MemberTable& members) {
  Properties(members);
}

void RotationBySpeed::Reflect(MemberTable& members) {
  Properties(members);
}

void ExternalForces::Reflect(MemberTable& members) {
  Properties(members);
  members.Field<&ExternalForces::influences>("influences");
}

void Noise::Reflect(MemberTable& members) {
  Properties(members);
}

void Collision::Reflect(MemberTable& members) {
  Properties(members);
  members.Field<&Collision::planes>("planes");
}

void Trigger::Reflect(MemberTable& members) {
  Properties(members);
  members.Field<&Trigger::colliders>("colliders");
}

void SubEmitters::Reflect(MemberTable& members) {
  Properties(members);
  members.Field<&SubEmitters::systems>("systems");
  members.Field<&SubEmitters::types>("types");
  members.Field<&SubEmitters::inherited>("inherited");
  members.Field<&SubEmitters::probabilities>("probabilities");
}

// Entry i of all four lists belongs to the same sub-emitter, and `systems` decides how many there
// are. Missing lists are created, so none is null afterwards; without `systems`, the others end up
// empty.
void SubEmitters::Align() {
  if (!systems) systems = New<List<Ref<ParticleSystem>>>();
  const int count = systems->count();
  const auto fit = [count](auto& list, auto filler) {
    using Items = typename std::remove_reference_t<decltype(list)>::Pointee;
    if (!list) list = New<Items>();
    // Cuts from the end, so the entries that stay keep their index: with three systems and five
    // types, the two from index 3 on go.
    if (list->count() > count) list->RemoveRange(count, list->count() - count);
    while (list->count() < count) list->Add(filler);
  };
  // What added entries start with. The types are filled as plain integers, hence the cast.
  fit(types, static_cast<int>(ParticleSubEmitterType::Birth));
  fit(inherited, 0);
  fit(probabilities, 1.0f);
}

void TextureSheetAnimation::Reflect(MemberTable& members) {
  Properties(members);
  members.Field<&TextureSheetAnimation::sprites>("sprites");
}

void Lights::Reflect(MemberTable& members) {
  Properties(members);
}

void Trail::Reflect(MemberTable& members) {
  Properties(members);
}

void CustomData::Reflect(MemberTable& members) {
  Properties(members);
  members.Field<&CustomData::numbers>("numbers");
  members.Field<&CustomData::colors>("colors");
}

}  // namespace kr::particles
