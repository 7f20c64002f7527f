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

}  // namespace kr
