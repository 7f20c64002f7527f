/*
 * Flips, searches and releases an atlas in place, through the lists it was built with.
 */
#include "platform/packages/skeletal/atlas/atlas.h"

namespace kr::skeletal {

void Atlas::FlipVertically() {
  for (const Ref<AtlasRegion>& region : regions_) {
    // Flipping twice restores the coordinates: 0.25 becomes 0.75, then 0.25 again.
    region->area.v = 1 - region->area.v;
    region->area.v2 = 1 - region->area.v2;
  }
}

Ref<AtlasRegion> Atlas::FindRegion(const String& name) const {
  return regions_->Find([&](const Ref<AtlasRegion>& region) { return region->name == name; });
}

void Atlas::Dispose() {
  if (!pages_) return;
  for (const Ref<AtlasPage>& page : pages_) page->rendererObject = nullptr;
}

}  // namespace kr::skeletal
