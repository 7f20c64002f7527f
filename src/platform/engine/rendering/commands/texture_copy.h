#pragma once

#include <optional>

#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/rendering/textures/texture.h"

namespace kr {

/// Copies texels between textures without drawing: no filtering, no blending, formats converted.
/// A texture kept in memory is copied there, and reaches the device with its next draw.
struct TextureCopy {
  /// One level of one element of a texture, and the part of it that is copied.
  struct Area {
    int element = 0;  ///< A slice of a volume or a face of a cube.
    int mip = 0;
    std::optional<RectInt> rect;  ///< The whole level if empty.
  };

  /// Throws unless both areas lie inside their textures. Levels above the first exist only on
  /// the device, so a texture kept in memory can be read or written only at its first.
  static void Copy(const Ref<Texture>& source, const Area& from, const Ref<Texture>& destination,
                   int element, int mip, Vector2Int to);
  /// Every element and level that both have. Throws unless their sizes agree.
  static void CopyAll(const Ref<Texture>& source, const Ref<Texture>& destination);
};

}  // namespace kr
