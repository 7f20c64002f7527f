#pragma once

#include "base/array.h"
#include "platform/packages/skeletal/atlas/atlas_page.h"
#include "platform/packages/skeletal/attachments/attachment_image.h"

namespace kr::skeletal {

/// One image on an atlas page. Pixels count from the top left, and sizes are those of the image
/// upright, even if it lies on the page rotated.
class AtlasRegion : public Extends<AtlasRegion> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.AtlasRegion", Module::Game);

  Ref<AtlasRegion> Copy() const { return New<AtlasRegion>(*this); }

  Ref<AtlasPage> page;
  String name;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  PageArea area;
  /// Where the packed pixels lie in the image as it was before its margins were trimmed.
  float offsetX = 0;
  float offsetY = 0;
  int originalWidth = 0;
  int originalHeight = 0;

  // What the packer noted: the place in a sequence, and the borders of a stretchable image.
  int index = 0;
  Array<int> splits;
  Array<int> pads;
};

}  // namespace kr::skeletal
