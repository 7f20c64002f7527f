#pragma once

#include "base/list.h"
#include "platform/packages/skeletal/atlas/atlas_region.h"

namespace kr::skeletal {

/// The pages and regions that a skeleton's images were packed into.
class Atlas : public Extends<Atlas> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.Atlas", Module::Game);

  /// Keeps these very lists.
  Atlas(ListRef<Ref<AtlasPage>> pages, ListRef<Ref<AtlasRegion>> regions)
      : pages_(std::move(pages)), regions_(std::move(regions)) {}

  const ListRef<Ref<AtlasPage>>& pages() const { return pages_; }

  /// Changes every region between texture coordinates that run downwards and upwards.
  void FlipVertically();
  Ref<AtlasRegion> FindRegion(const String& name) const;
  /// Lets go of what draws the pages.
  void Dispose();

 private:
  ListRef<Ref<AtlasPage>> pages_;
  ListRef<Ref<AtlasRegion>> regions_;
};

}  // namespace kr::skeletal
