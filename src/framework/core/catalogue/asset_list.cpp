/*
 * Looks entries up by id in a lazily built index, so `nodes` and the ids should be final before
 * the first lookup.
 */
#include "framework/core/catalogue/asset_list.h"

namespace kr {

Ref<AssetNode> AssetList::Find(const String& id) {
  const Ref<AssetNode>* node = nodeMap().Find(id);
  return node ? *node : nullptr;
}

bool AssetList::TryGetValue(const String& id, Out<Ref<AssetNode>> node) {
  return nodeMap().TryGetValue(id, node);
}

AssetList::NodeMap& AssetList::nodeMap() {
  if (!nodeMap_) {
    // Stored only once complete: after a duplicate id throws, the next lookup tries again.
    Ref<NodeMap> map = New<NodeMap>(nodeCount());
    for (int i = 0; i < nodeCount(); ++i) map->Add(nodes[i]->id, nodes[i]);
    nodeMap_ = std::move(map);
  }
  return *nodeMap_;
}

}  // namespace kr
