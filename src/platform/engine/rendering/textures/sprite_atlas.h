#pragma once

#include "base/list.h"
#include "platform/engine/rendering/textures/sprite.h"

namespace kr {

/// Sprites that were packed together when the content was built, found by name.
class SpriteAtlas : public Extends<SpriteAtlas, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.SpriteAtlas", Module::Engine);
  static void Reflect(MemberTable& members);

  void Add(const Ref<Sprite>& sprite) { sprites_->Add(sprite); }
  int spriteCount() const { return sprites_->count(); }
  /// Null if no sprite has that name.
  Ref<Sprite> GetSprite(const String& name) const;
  Array<Ref<Sprite>> GetSprites() const { return sprites_->ToArray(); }
  /// Fills `into` from its start with the sprites, or with those of that name, as far as it
  /// reaches; says how many it holds.
  int GetSprites(const Array<Ref<Sprite>>& into) const;
  int GetSprites(const Array<Ref<Sprite>>& into, const String& name) const;
  /// Whether it lists the sprite.
  bool CanBindTo(const Ref<Sprite>& sprite) const;
  /// Atlases here are never a scaled copy of another.
  bool isVariant() const { return false; }
  /// What content names the atlas by: its name.
  String tag() const { return name(); }

 private:
  ListRef<Ref<Sprite>> sprites_ = New<List<Ref<Sprite>>>();
};

}  // namespace kr
