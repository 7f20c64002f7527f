/*
 * Sets the bounds that culling goes by, either worked out from the mesh or fixed at a large size.
 * It does so at Start; later changes to the fields need another call to OnStateChanged.
 */
#include "rendering/scene/frustum_culling.h"

#include "base/members.h"
#include "rendering/util/bounds_utilities.h"

namespace kr {

void FrustumCulling::Reflect(MemberTable& members) {
  members.Field<&FrustumCulling::meshFilter>("meshFilter");
  members.Field<&FrustumCulling::enable>("enable");
  members.Field<&FrustumCulling::sizeNotBeCulled>("sizeNotBeCulled");
}

void FrustumCulling::OnStateChanged() {
  if (!meshFilter) meshFilter = GetComponent<MeshFilter>();
  if (!hasMesh()) return;
  if (enable) {
    BoundsUtilities::ReCalculateBounds(*meshFilter->mesh());
  } else {
    // The box is placed at the mesh's own origin, so it moves along with the object.
    meshFilter->mesh()->setBounds({Vector3::zero(), Vector3::one() * sizeNotBeCulled});
  }
}

Bounds FrustumCulling::bounds() const {
  return hasMesh() ? meshFilter->mesh()->bounds() : Bounds();
}

}  // namespace kr
