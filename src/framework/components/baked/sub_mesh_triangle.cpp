#include "framework/components/baked/sub_mesh_triangle.h"

#include "base/members.h"

namespace kr {

void SubMeshTriangle::Reflect(MemberTable& members) {
  members.Field<&SubMeshTriangle::triangles>("triangles");
}

}  // namespace kr
