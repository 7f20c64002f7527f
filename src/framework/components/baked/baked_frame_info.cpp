#include "framework/components/baked/baked_frame_info.h"

#include "base/members.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {

void BakedFrameInfo::Reflect(MemberTable& members) {
  members.Field<&BakedFrameInfo::vertices>("vertices");
  members.Field<&BakedFrameInfo::mesh>("mesh");
}

}  // namespace kr
