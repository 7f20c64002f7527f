#pragma once

#include <algorithm>

#include "base/list.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/scene/data_asset.h"
#include "platform/engine/ui/text/face_info.h"

namespace kr::text_mesh {

/// What font assets and sprite assets have in common.
class GlyphAsset : public DataAsset {
 public:
  static void Reflect(MemberTable& members);

  /// Changes whenever any asset drops or rereads its glyphs, which tells labels to look again.
  static int revision();

  /// Of the layout of its tables.
  String version() const { return "1"; }

  FaceInfo faceInfo;
  int nameHash = 0;
  /// Null for the UI's own.
  Ref<Material> material;
  int materialHash = 0;

 protected:
  static void NoteChange();
  void UpdateHashes();
};

/// The first asset that `holds` accepts: `first`, then its fallbacks, nearest first. Fallbacks may
/// form rings.
template <class Asset, class Test>
Ref<Asset> SearchFallbacks(const Ref<Asset>& first, bool withFallbacks, const Test& holds) {
  if (!first) return nullptr;
  if (holds(*first)) return first;
  std::vector<Ref<Asset>> met{first};
  for (size_t i = 0; withFallbacks && i < met.size(); ++i) {
    const ListRef<Ref<Asset>> fallbacks = met[i]->fallbacks;
    if (!fallbacks) continue;
    for (const Ref<Asset>& fallback : *fallbacks) {
      if (!fallback || std::ranges::count(met, fallback) > 0) continue;
      if (holds(*fallback)) return fallback;
      met.push_back(fallback);
    }
  }
  return nullptr;
}

}  // namespace kr::text_mesh
