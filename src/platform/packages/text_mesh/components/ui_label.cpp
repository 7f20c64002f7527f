#include "platform/packages/text_mesh/components/ui_label.h"

#include "base/members.h"

namespace kr::text_mesh {

void UILabel::Reflect(MemberTable& members) {
  members.Field<&UILabel::maskOffset>("maskOffset");
}

void UILabel::Show(const Ref<Mesh>& mesh, std::span<const MeshInfo> parts) {
  const Ref<CanvasRenderer> renderer = canvasRenderer();
  renderer->SetMesh(mesh);
  for (int i = 0; i < std::ssize(parts); ++i) {
    renderer->SetMaterial(i, GetModifiedMaterial(parts[i].material), parts[i].texture);
  }
}

}  // namespace kr::text_mesh
