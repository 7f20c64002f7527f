/*
 * Hands each root to the static combining of MeshRenderer, one call per root, so every root is
 * combined separately. It happens once, in Awake.
 */
#include "framework/components/meshes/runtime_static_batch.h"

#include "base/members.h"
#include "framework/components/live_items.h"
#include "platform/engine/rendering/components/mesh_renderer.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

void RuntimeStaticBatch::Reflect(MemberTable& members) {
  members.Field<&RuntimeStaticBatch::batchRoots>("batchRoots");
}

void RuntimeStaticBatch::Awake() {
  for (const Ref<GameObject>& root : LiveItems(batchRoots)) MeshRenderer::CombineStatic(root);
}

}  // namespace kr
