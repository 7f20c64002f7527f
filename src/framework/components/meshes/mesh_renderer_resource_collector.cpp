/*
 * Works in two phases that share the five arrays. CollectResource strips the renderers below this
 * object of their materials and meshes and records each distinct one with an index per renderer.
 * Start follows those indices to put everything back. The index arrays run parallel to
 * `renderers`, so the three must change together.
 */
#include "framework/components/meshes/mesh_renderer_resource_collector.h"

#include <algorithm>
#include <vector>

#include "base/members.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/components/mesh_renderer.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {
namespace {

// Linear search by reference, which keeps the order of first appearance. A null is an item like
// any other and takes one entry.
template <class T>
int IndexOrAppend(std::vector<Ref<T>>& distinct, const Ref<T>& item) {
  const auto found = std::find(distinct.begin(), distinct.end(), item);
  // Taken before the append, which may invalidate `found`. For a new item it equals the old size,
  // which is where push_back puts it.
  const auto index = static_cast<int>(found - distinct.begin());
  if (found == distinct.end()) distinct.push_back(item);
  return index;
}

}  // namespace

void MeshRendererResourceCollector::Reflect(MemberTable& members) {
  members.Field<&MeshRendererResourceCollector::renderers>("renderers");
  members.Field<&MeshRendererResourceCollector::materialIndexArr>("materialIndexArr");
  members.Field<&MeshRendererResourceCollector::meshIndexArr>("meshIndexArr");
  members.Field<&MeshRendererResourceCollector::materials>("materials");
  members.Field<&MeshRendererResourceCollector::meshes>("meshes");
  members.Method<&MeshRendererResourceCollector::CollectResource>("CollectResource");
}

void MeshRendererResourceCollector::Start() {
  for (int i = 0; renderers && i < renderers.length(); ++i) {
    // A missing renderer is skipped but still uses up its position, so the later ones keep their
    // own indices.
    if (!renderers[i]) continue;
    renderers[i]->setSharedMaterial(materials[materialIndexArr[i]]);
    renderers[i]->GetComponent<MeshFilter>()->setSharedMesh(meshes[meshIndexArr[i]]);
  }
}

// Must run while the renderers still hold their resources, because the arrays are rebuilt from
// what they hold. Materials A, B, A become `materials` A, B and `materialIndexArr` 0, 1, 0.
void MeshRendererResourceCollector::CollectResource() {
  renderers = Array<Ref<MeshRenderer>>::Of(GetComponentsInChildren<MeshRenderer>());
  if (renderers.length() == 0) return;

  std::vector<Ref<Material>> distinctMaterials;
  std::vector<Ref<Mesh>> distinctMeshes;
  materialIndexArr = Array<int>::OfLength(renderers.length());
  meshIndexArr = Array<int>::OfLength(renderers.length());
  for (int i = 0; i < renderers.length(); ++i) {
    const Ref<MeshFilter> filter = renderers[i]->GetComponent<MeshFilter>();
    materialIndexArr[i] = IndexOrAppend(distinctMaterials, renderers[i]->sharedMaterial());
    meshIndexArr[i] = IndexOrAppend(distinctMeshes, filter->sharedMesh());
    // Clearing comes after both lookups, since these read the same properties.
    renderers[i]->setSharedMaterial(nullptr);
    filter->setSharedMesh(nullptr);
  }
  materials = Array<Ref<Material>>::Of(distinctMaterials);
  meshes = Array<Ref<Mesh>>::Of(distinctMeshes);
}

}  // namespace kr
