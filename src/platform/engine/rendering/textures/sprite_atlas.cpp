/*
 * Searches the atlas's sprite list front to back by name or by reference, testing entries for null
 * before reading a name because the list may hold nulls.
 */
#include "platform/engine/rendering/textures/sprite_atlas.h"

#include <algorithm>

#include "base/checks.h"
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

int SpriteAtlas::GetSprites(const Array<Ref<Sprite>>& into) const {
  if (!into) ThrowArgumentNull("sprites");
  const int count = std::min(spriteCount(), into.length());
  for (int i = 0; i < count; ++i) into.Set(i, (*sprites_)[i]);
  return count;
}

int SpriteAtlas::GetSprites(const Array<Ref<Sprite>>& into, const String& name) const {
  if (!into) ThrowArgumentNull("sprites");
  int count = 0;
  for (const Ref<Sprite>& sprite : sprites_) {
    // Tested before the match, so a full or zero-length array ends the walk before anything is
    // written past its end.
    if (count == into.length()) break;
    if (sprite && name == sprite->name()) into.Set(count++, sprite);
  }
  return count;
}

bool SpriteAtlas::CanBindTo(const Ref<Sprite>& sprite) const {
  // Without this, a null entry in the list would compare equal to a null argument and the answer
  // would be true.
  if (!sprite) return false;
  for (const Ref<Sprite>& each : sprites_) {
    if (each == sprite) return true;
  }
  return false;
}

}  // namespace kr
