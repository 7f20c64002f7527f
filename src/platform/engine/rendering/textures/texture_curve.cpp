/*
 * Bakes a curve into a one-row texture when it is asked for, and hands out the same texture until
 * SetDirty is called. Writing the public fields does not mark the curve as changed, so a caller
 * that edits them must call SetDirty too.
 */
#include "platform/engine/rendering/textures/texture_curve.h"

#include "base/members.h"

namespace kr {

void TextureCurve::Reflect(MemberTable& members) {
  members.Field<&TextureCurve::curve>("curve");
  members.Field<&TextureCurve::zeroValue>("zeroValue");
  members.Field<&TextureCurve::loop>("loop");
  members.Field<&TextureCurve::range>("range");
}

Ref<Texture2D> TextureCurve::GetTexture() {
  if (texture_ && !dirty_) return texture_;
  if (!texture_) texture_ = New<Texture2D>(kWidth, 1, PixelFormat::RHalf);

  const bool hasKeys = curve && curve->length() > 0;
  for (int x = 0; x < kWidth; ++x) {
    // Samples at texel centres: over a range of 0 to 1, the first texel takes time 0.5 / 128 and
    // the last 127.5 / 128.
    const float time = Math::Lerp(range.x, range.y, (x + 0.5f) / kWidth);
    texture_->SetPixel(x, 0, {hasKeys ? curve->Evaluate(time) : zeroValue});
  }
  texture_->setWrapMode(loop ? TextureWrapMode::Repeat : TextureWrapMode::Clamp);
  texture_->Apply();
  dirty_ = false;
  return texture_;
}

void TextureCurve::ReleaseTexture() {
  // Clearing the member makes the next GetTexture create and bake a new texture.
  EngineObject::DestroyImmediate(std::exchange(texture_, nullptr));
}

}  // namespace kr
