#include "framework/components/lightmaps/lightmap_auto_setter.h"

#include <vector>

#include "base/members.h"
#include "platform/engine/rendering/lighting/lightmaps.h"
#include "platform/engine/rendering/textures/texture_2d.h"

namespace kr {

void LightmapAutoSetter::Reflect(MemberTable& members) {
  members.Field<&LightmapAutoSetter::lightmaps>("lightmaps");
}

void LightmapAutoSetter::Install(const Array<Ref<Texture2D>>& textures) {
  std::vector<Lightmap> entries;
  if (textures) {
    for (const Ref<Texture2D>& texture : textures) entries.push_back({texture});
  }
  Lightmaps::Install(std::move(entries));
}

void LightmapAutoSetter::Start() {
  Lightmaps::setMode(LightmapMode::NonDirectional);
  Install(lightmaps);
}

}  // namespace kr
