#pragma once

#include "base/out.h"
#include "framework/components/atlas/sprite.h"
#include "platform/engine/math/vector2.h"

namespace kr {
class RenderTexture;
class Sprite;
}  // namespace kr

namespace kr::dapple2d {

class AtlasManager;

/// One render texture that is filled with sprites row by row. It only hands out places; its manager
/// does the copying.
class Atlas : public Extends<Atlas> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Dapple2D.Atlas", Module::Game);

  Atlas(int width, int height, const Ref<AtlasManager>& atlasManager);

  /// Whether an empty atlas of that size would take the sprite.
  static bool CouldHold(int width, int height, const kr::Sprite& uSprite);

  /// Once a new row has found no room, every later sprite is refused too.
  bool Insert(const Ref<kr::Sprite>& uSprite, Out<Ref<Sprite>> dpSprite);
  /// Hands the texture back to the pool.
  void Release();
  Ref<RenderTexture> texture2D() const { return texture_; }

  /// For the scripts' own use.
  bool firstBlit = false;

 private:
  static constexpr int kPadding = 2;

  bool MakeRoom(Vector2 size);
  void RequestBlit(const Ref<kr::Sprite>& uSprite, const Ref<Sprite>& dpSprite);

  Ref<RenderTexture> texture_;
  WeakRef<AtlasManager> atlasManager_;
  int width_;
  int height_;
  int x_ = kPadding;
  int y_ = kPadding;
  int nextY_ = kPadding;
};

}  // namespace kr::dapple2d
