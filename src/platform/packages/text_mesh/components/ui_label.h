#pragma once

#include "platform/packages/text_mesh/components/label.h"

namespace kr::text_mesh {

/// A label that a canvas draws.
class UILabel : public Extends<UILabel, Label> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextMesh.UILabel", Module::TextMesh);
  static void Reflect(MemberTable& members);

  /// Moves the edges of the masks that clip it inwards, as a mask's padding does: left, bottom,
  /// right and top.
  Vector4 maskOffset() const { return maskOffset_; }
  void setMaskOffset(Vector4 offset);

  void Cull(Rect clipRect, bool validRect) override;
  void SetClipRect(Rect clipRect, bool validRect) override;

 protected:
  void Show(const Ref<Mesh>& mesh, std::span<const MeshInfo> parts) override;

 private:
  Rect Offset(Rect clipRect) const;

  Vector4 maskOffset_;
};

}  // namespace kr::text_mesh
