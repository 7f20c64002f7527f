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

 private:
  ListRef<Ref<Sprite>> sprites_ = New<List<Ref<Sprite>>>();
};

}  // namespace kr
