/*
 * Walks the mesh filters of a hierarchy and logs their number and their vertices.
 */
#include "rendering/scene/object_counter.h"

#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/services/log.h"

namespace kr {

void ObjectCounter::Count() const {
  LogCount("active", false);
  LogCount("all", true);
}

void ObjectCounter::LogCount(std::string_view which, bool includeInactive) const {
  const std::vector<Ref<MeshFilter>> filters = GetComponentsInChildren<MeshFilter>(includeInactive);
  int64_t vertices = 0;
  for (const Ref<MeshFilter>& filter : filters) {
    // A mesh used by two filters adds its vertices twice. A filter without a mesh adds none, but
    // is still in the filter count.
    if (filter->sharedMesh()) vertices += filter->sharedMesh()->vertexCount();
  }
  Log::Info("{} mesh filter count:{}, vertex count:{}", which, filters.size(), vertices);
}

}  // namespace kr
