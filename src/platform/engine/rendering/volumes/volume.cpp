/*
 * Looks up which effect of a given type applies, from one shared list of enabled volumes. Volumes
 * append themselves when enabled and leave when disabled, so walking the list backwards meets the
 * most recently enabled first.
 */
#include "platform/engine/rendering/volumes/volume.h"

#include "base/members.h"
#include "base/service.h"

namespace kr {

namespace {

struct EnabledVolumes {
  ListRef<Ref<Volume>> list = New<List<Ref<Volume>>>();
};

}  // namespace

void VolumeProfile::Reflect(MemberTable& members) {
  members.Field<&VolumeProfile::components>("components");
}

Ref<VolumeComponent> VolumeProfile::Find(const Type& type) const {
  if (!components) return nullptr;
  for (const Ref<VolumeComponent>& effect : components) {
    // An effect of a derived type matches as well, and inactive ones are not skipped.
    if (effect && effect->GetType().IsA(type)) return effect;
  }
  return nullptr;
}

void Volume::Reflect(MemberTable& members) {
  members.Field<&Volume::sharedProfile>("sharedProfile");
}

const ListRef<Ref<Volume>>& Volume::all() {
  return Service<EnabledVolumes>().list;
}

Ref<VolumeComponent> Volume::EffectInForce(const Type& type) {
  const List<Ref<Volume>>& volumes = *all();
  for (int i = volumes.count() - 1; i >= 0; --i) {
    const Ref<Volume>& volume = volumes[i];
    const Ref<VolumeComponent> effect =
        volume && volume->sharedProfile ? volume->sharedProfile->Find(type) : nullptr;
    // An inactive effect does not hide those of older volumes. Only the first match in each
    // profile is considered, so an active one behind it is not reached.
    if (effect && effect->active) return effect;
  }
  return nullptr;
}

}  // namespace kr
