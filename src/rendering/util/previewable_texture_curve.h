#pragma once

#include "platform/engine/rendering/textures/texture_curve.h"

namespace kr {

/// An authored curve, the texture that it was last baked into, and that texture's global name.
class PreviewableTextureCurve : public Extends<PreviewableTextureCurve> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.PreviewableTextureCurve", Module::Rendering);
  static void Reflect(MemberTable& members);

  /// Bakes the curve if it has changed.
  Ref<Texture2D> GetTexture2D() { return texture = textureCurve->GetTexture(); }
  void SetDirty() { textureCurve->SetDirty(); }
  /// Bakes it anyway.
  void Update();
  void ReleaseTexture();

  Ref<TextureCurve> textureCurve = New<TextureCurve>();
  Ref<Texture2D> texture;
  String shaderPropertyName = "not initialize";
};

}  // namespace kr
