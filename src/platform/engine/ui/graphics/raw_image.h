#pragma once

#include "platform/engine/ui/graphics/maskable_graphic.h"

namespace kr {

/// Shows a part of any texture, such as one that a camera renders to.
class RawImage : public Extends<RawImage, MaskableGraphic> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.RawImage", Module::EngineUI);
  static void Reflect(MemberTable& members);

  Ref<Texture> texture() const { return texture_; }
  void setTexture(const Ref<Texture>& texture);
  Rect uvRect() const { return uvRect_; }
  void setUvRect(Rect uv) { SetMeshField(uvRect_, uv); }
  Ref<Texture> mainTexture() const override { return texture_ ? texture_ : Super::mainTexture(); }

  /// Makes its rectangle one unit to the texel.
  void SetNativeSize() override;

 protected:
  void FillMesh(VertexBuilder& mesh) override;

 private:
  Ref<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace kr
