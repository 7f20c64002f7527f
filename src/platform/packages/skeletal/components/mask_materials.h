#pragma once

#include "base/array.h"

namespace kr {
class Material;
class MemberTable;
}  // namespace kr

namespace kr::skeletal {

/// Which side of a mask a renderer shows on. A mask is whatever has written 1 to the stencil.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

constexpr TypeDecl DeclareType(MaskInteraction) {
  return DeclareEnum("Engine.MaskInteraction", Module::Engine);
}

/// What stands in for each material of a skeleton's atlases, in their order, under each kind of
/// mask interaction. An array for a mask that is left empty is filled when it is first needed.
class MaskMaterials : public Extends<MaskMaterials> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Skeletal.Scene.SkeletonRenderer+MaskMaterials", Module::Game);
  static void Reflect(MemberTable& members);

  /// The shader property that holds the stencil comparison.
  static int stencilComparisonId();

  /// Replaces those of `materials` that are among `originals`.
  void Substitute(MaskInteraction interaction, std::span<const Ref<Material>> originals,
                  std::span<Ref<Material>> materials);

  Array<Ref<Material>> unmasked;
  Array<Ref<Material>> insideMask;
  Array<Ref<Material>> outsideMask;
};

}  // namespace kr::skeletal
