#pragma once

#include <vector>

#include "base/ref.h"

namespace kr {

class Texture;

enum class LightmapMode { NonDirectional, Directional };

struct Lightmap {
  Ref<Texture> color;
};

/// The scene's baked lighting. A renderer picks one by its lightmap index, and the "Lit" shader
/// multiplies its light by it.
struct Lightmaps {
  static const std::vector<Lightmap>& all();
  static void Install(std::vector<Lightmap> lightmaps);
  /// Null for an index that names none.
  static Texture* ColorAt(int index);

  /// Only stored: there are no direction maps.
  static LightmapMode mode();
  static void setMode(LightmapMode mode);
};

}  // namespace kr
