/*
 * Bakes an authored curve into a texture on demand and lets go of that texture on release.
 */
#include "rendering/util/previewable_texture_curve.h"

#include "base/members.h"

namespace kr {

void PreviewableTextureCurve::Reflect(MemberTable& members) {
  members.Field<&PreviewableTextureCurve::textureCurve>("textureCurve");
}

void PreviewableTextureCurve::Update() {
  // Without this, GetTexture2D would bake only a changed curve.
  SetDirty();
  GetTexture2D();
}

void PreviewableTextureCurve::ReleaseTexture() {
  texture = nullptr;
  textureCurve->ReleaseTexture();
}

}  // namespace kr
