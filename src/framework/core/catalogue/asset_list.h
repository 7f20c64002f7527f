#pragma once

#include "base/dictionary.h"
#include "framework/core/catalogue/asset_node.h"

namespace kr {

/// The entries of one list of the catalogue. The first lookup by id builds an index that is never
/// rebuilt; it throws if two entries share an id.
class AssetList final : public Extends<AssetList> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Korvalith.AssetList", Module::Framework);

  int nodeCount() const { return nodes ? nodes.length() : 0; }

  /// Both throw for an entry that is not there.
  Ref<AssetNode> GetAt(int index) const { return nodes[index]; }
  Ref<AssetNode> Get(const String& id) { return nodeMap().Get(id); }

  /// Null for an id that is not there.
  Ref<AssetNode> Find(const String& id);
  bool TryGetValue(const String& id, Out<Ref<AssetNode>> node);
  bool Contains(const String& id) { return nodeMap().ContainsKey(id); }

  Array<Ref<AssetNode>> nodes;

 private:
  using NodeMap = Dictionary<String, Ref<AssetNode>>;

  NodeMap& nodeMap();

  Ref<NodeMap> nodeMap_;
};

}  // namespace kr
