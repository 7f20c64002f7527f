#pragma once

#include "platform/packages/text_mesh/components/label.h"

namespace kr::text_mesh {

/// A label that a canvas draws.
class UILabel : public Extends<UILabel, Label> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextMesh.UILabel", Module::TextMesh);
  static void Reflect(MemberTable& members);

  /// Only stored.
  Vector4 maskOffset;

 protected:
  void Show(const Ref<Mesh>& mesh, std::span<const MeshInfo> parts) override;
};

}  // namespace kr::text_mesh
