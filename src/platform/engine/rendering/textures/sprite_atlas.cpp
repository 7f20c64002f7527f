#include "platform/engine/rendering/textures/sprite_atlas.h"

#include "base/members.h"

namespace kr {

void SpriteAtlas::Reflect(MemberTable& members) {
  members.Field<&SpriteAtlas::sprites_>("sprites");
}

Ref<Sprite> SpriteAtlas::GetSprite(const String& name) const {
  for (const Ref<Sprite>& sprite : sprites_) {
    if (sprite && name == sprite->name()) return sprite;
  }
  return nullptr;
}

}  // namespace kr
