/*
 * Keeps the installed lightmaps and their mode in one service object, which the static functions
 * read and replace.
 */
#include "platform/engine/rendering/lighting/lightmaps.h"

#include "base/service.h"
#include "platform/engine/rendering/textures/texture.h"

namespace kr {

namespace {

struct Installed {
  std::vector<Lightmap> lightmaps;
  LightmapMode mode = LightmapMode::Directional;
};

}  // namespace

const std::vector<Lightmap>& Lightmaps::all() {
  return Service<Installed>().lightmaps;
}

void Lightmaps::Install(std::vector<Lightmap> lightmaps) {
  // The old list leaves with the parameter, so its textures are let go only after the new list is
  // in place.
  Service<Installed>().lightmaps.swap(lightmaps);
}

Texture* Lightmaps::ColorAt(int index) {
  return index >= 0 && index < std::ssize(all()) ? all()[index].color.get() : nullptr;
}

LightmapMode Lightmaps::mode() {
  return Service<Installed>().mode;
}

void Lightmaps::setMode(LightmapMode mode) {
  Service<Installed>().mode = mode;
}

}  // namespace kr
