#include "platform/engine/rendering/lighting/reflection_probe.h"

#include "base/members.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/services/log.h"

namespace kr {

namespace {

struct ProbeListeners {
  Action<Ref<ReflectionProbe>, ReflectionProbeEvent> probeChanged;
  Action<Ref<CubeMap>> defaultReflectionSet;
};

}  // namespace

void ReflectionProbe::Reflect(MemberTable& members) {
  members.Field<&ReflectionProbe::size>("size");
  members.Field<&ReflectionProbe::texture>("texture");
}

Action<Ref<ReflectionProbe>, ReflectionProbeEvent>& ReflectionProbe::probeChanged() {
  return Service<ProbeListeners>().probeChanged;
}

Action<Ref<CubeMap>>& ReflectionProbe::defaultReflectionSet() {
  return Service<ProbeListeners>().defaultReflectionSet;
}

std::vector<ReflectionProbeBlendInfo> ReflectionProbe::Touching(const Bounds& bounds) {
  std::vector<ReflectionProbeBlendInfo> shares;
  for (const Ref<ReflectionProbe>& probe : EnabledList<ReflectionProbe>::All()) {
    if (probe->bounds().Intersects(bounds)) shares.push_back({probe});
  }
  for (ReflectionProbeBlendInfo& share : shares) share.weight = 1.f / shares.size();
  return shares;
}

Bounds ReflectionProbe::bounds() const {
  return Bounds::FromCenterAndSize(transform()->position(), size);
}

void ReflectionProbe::OnEnable() {
  EnabledList<ReflectionProbe>::Add(this);
  RaiseGuarded(probeChanged(), Ref(this), ReflectionProbeEvent::Added);
}

void ReflectionProbe::OnDisable() {
  EnabledList<ReflectionProbe>::Remove(this);
  RaiseGuarded(probeChanged(), Ref(this), ReflectionProbeEvent::Removed);
}

}  // namespace kr
