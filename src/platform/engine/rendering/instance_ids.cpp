/*
 * Maps instance ids to weak references, so that a number kept in a plain record can be turned back
 * into its object while that object lives.
 */
#include "platform/engine/rendering/instance_ids.h"

#include <unordered_map>

#include "base/service.h"

namespace kr {

namespace {

struct NamedObjects {
  std::unordered_map<int, WeakRef<EngineObject>> byId;
  size_t nextSweep = 64;
};

}  // namespace

int InstanceIds::Of(const Ref<EngineObject>& object) {
  if (!object) return 0;
  auto& [byId, nextSweep] = Service<NamedObjects>();
  if (byId.size() >= nextSweep) {
    std::erase_if(byId, [](const auto& entry) { return !IsAlive(entry.second.object()); });
    // The limit grows with the survivors, so 100 left give 264 and sweeps stay rare beside
    // insertions.
    nextSweep = 2 * byId.size() + 64;
  }
  byId.try_emplace(object->instanceId(), object);
  return object->instanceId();
}

Ref<EngineObject> InstanceIds::FindObject(int id) {
  const auto& byId = Service<NamedObjects>().byId;
  const auto found = byId.find(id);
  return found != byId.end() && IsAlive(found->second.object()) ? found->second.Lock() : nullptr;
}

}  // namespace kr
