#pragma once

#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/components/mesh_renderer.h"
#include "platform/packages/text_mesh/components/label.h"

namespace kr::text_mesh {

enum class MaskKind { None, Hard, Soft };
constexpr TypeDecl DeclareType(MaskKind) {
  return DeclareEnum("TextMesh.MaskKind", Module::TextMesh);
}

/// A label that cameras draw through a mesh renderer, without a canvas.
class WorldLabel : public Extends<WorldLabel, Label> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextMesh.WorldLabel", Module::TextMesh);
  static void Reflect(MemberTable& members);

  Ref<MeshRenderer> renderer() const { return gameObject()->GetOrAddComponent<MeshRenderer>(); }
  Ref<MeshFilter> meshFilter() const { return gameObject()->GetOrAddComponent<MeshFilter>(); }

  /// Shows only what lies within `area`: left, bottom, right and top in the label's space. A soft
  /// mask fades over `softness` towards its edges.
  void SetMask(MaskKind kind, Vector4 area, Vector2 softness);

  void OnAdded() override;
  void OnDisable() override;
  void LateUpdate() override;

  MaskKind maskKind = MaskKind::None;

 protected:
  void Show(const Ref<Mesh>& mesh, std::span<const MeshInfo> parts) override;
  void DropReferences() override;

 private:
  /// A copy of a part's material, which carries its texture and the label's tint and mask.
  struct Drawing {
    Ref<Material> source;
    Ref<Texture> texture;
    Ref<Material> copy;
  };

  void UpdateCopies();
  /// Overlay draws it over the whole scene; back faces are hidden only if it culls them.
  void ApplyDepthAndFaces(Material& copy) const;

  Vector4 maskArea_;
  Vector2 maskSoftness_;
  std::vector<Drawing> drawings_;
};

}  // namespace kr::text_mesh
