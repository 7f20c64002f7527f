#include "platform/packages/text_mesh/components/ui_label.h"

#include "base/members.h"

namespace kr::text_mesh {

void UILabel::Reflect(MemberTable& members) {
  members.Field<&UILabel::maskOffset_>("maskOffset");
}

void UILabel::setMaskOffset(Vector4 offset) {
  if (Change(maskOffset_, offset)) RecalculateClipping();
}

void UILabel::Cull(Rect clipRect, bool validRect) {
  // One that ignores its visibility is never left out, so it stays up to date where a mask hides
  // it; the mask still clips what it draws.
  Super::Cull(Offset(clipRect), validRect && !settings().ignoresVisibility);
}

void UILabel::SetClipRect(Rect clipRect, bool validRect) {
  Super::SetClipRect(Offset(clipRect), validRect);
}

Rect UILabel::Offset(Rect clipRect) const {
  return Rect::MinMaxRect(clipRect.xMin() + maskOffset_.x, clipRect.yMin() + maskOffset_.y,
                          clipRect.xMax() - maskOffset_.z, clipRect.yMax() - maskOffset_.w);
}

void UILabel::Show(const Ref<Mesh>& mesh, std::span<const MeshInfo> parts) {
  const Ref<CanvasRenderer> renderer = canvasRenderer();
  renderer->SetMesh(mesh);
  for (int i = 0; i < std::ssize(parts); ++i) {
    renderer->SetMaterial(i, GetModifiedMaterial(parts[i].material), parts[i].texture);
  }
}

}  // namespace kr::text_mesh
