/*
 * Hands out places for sprites in one render texture, from the bottom row up, and asks the manager
 * to copy each picture there. `Insert` checks the size, lets `MakeRoom` settle the position, and
 * queues the copy before it moves on along the row.
 */
#include "framework/components/atlas/atlas.h"

#include <algorithm>
#include <utility>

#include "base/arithmetic.h"
#include "framework/components/atlas/atlas_manager.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/rendering/textures/render_texture.h"
#include "platform/engine/rendering/textures/sprite.h"

namespace kr::dapple2d {

Atlas::Atlas(int width, int height, const Ref<AtlasManager>& atlasManager)
    : texture_(RenderTexture::GetTemporary(width, height)),
      atlasManager_(atlasManager),
      width_(width),
      height_(height) {}

// Padding is needed on both sides, so an atlas 256 wide takes at most 252.
bool Atlas::CouldHold(int width, int height, const kr::Sprite& uSprite) {
  const auto fits = [](float length, int64_t side) {
    return length >= 0 && ToInt(length) <= side - 2 * kPadding;
  };
  return fits(uSprite.rect().width, width) && fits(uSprite.rect().height, height);
}

bool Atlas::Insert(const Ref<kr::Sprite>& uSprite, Out<Ref<Sprite>> dpSprite) {
  dpSprite = Ref<Sprite>();
  const Vector2 size = uSprite->rect().size();
  if (!CouldHold(width_, height_, *uSprite) || !MakeRoom(size)) return false;

  const Rect place = {static_cast<float>(x_), static_cast<float>(y_), size.x, size.y};
  const Ref<Sprite> packed =
      Sprite::Create(texture_, place, uSprite->pivot(), uSprite->pixelsPerUnit());
  RequestBlit(uSprite, packed);
  x_ += ToInt(size.x) + kPadding;
  dpSprite = packed;
  return true;
}

// The null left behind tells the manager that this atlas is gone.
void Atlas::Release() {
  RenderTexture::ReleaseTemporary(std::exchange(texture_, nullptr));
}

bool Atlas::MakeRoom(Vector2 size) {
  if (nextY_ > height_) return false;
  // In a 256 wide atlas, sprites of 100 by 50 go to x 2 and 104. The third would need 206 + 100 +
  // 2 = 308, so it starts a row at y 54.
  if (size.x + x_ + kPadding > width_) {
    x_ = kPadding;
    y_ = nextY_;
  }
  // The row is as tall as its tallest sprite. The value is kept even when it exceeds the height,
  // which makes the check at the top refuse later sprites.
  nextY_ = std::max(nextY_, y_ + ToInt(size.y) + kPadding);
  return nextY_ <= height_;
}

void Atlas::RequestBlit(const Ref<kr::Sprite>& uSprite, const Ref<Sprite>& dpSprite) {
  // The picture is stretched one texel into the padding, so that filtering at its edge never
  // picks up the clear colour.
  const float border = 2.f / width_;
  // Clip space runs from -1 to 1, so a texel is 2 / width. In a 256 wide atlas, a place from 2 to
  // 102 is drawn from 1 to 103. The same border suits both axes because the manager makes square
  // atlases.
  const Rect place = dpSprite->textureRect;
  const float left = 2 * place.x / width_ - 1 - border;
  const float right = 2 * place.xMax() / width_ - 1 + border;
  const float bottom = 2 * place.y / height_ - 1 - border;
  const float top = 2 * place.yMax() / height_ - 1 + border;

  const Rect uv = uSprite->uvRect();
  atlasManager_.Lock()->AddBlendQueue(this, uSprite, dpSprite, left, right, bottom, top,
                                      {uv.x, uv.xMax(), uv.y, uv.yMax()});
}

}  // namespace kr::dapple2d
