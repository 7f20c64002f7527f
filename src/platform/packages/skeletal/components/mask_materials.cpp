/*
 * Swaps a skeleton's atlas materials for variants that test the stencil, so that a renderer shows
 * on one side of a mask. `Substitute` picks the array for the interaction, has an empty one filled
 * with copies of the originals, and exchanges materials by their position among the originals.
 * Filled arrays stay in the object, so later calls reuse the same copies.
 */
#include "platform/packages/skeletal/components/mask_materials.h"

#include <algorithm>

#include "base/members.h"
#include "platform/engine/rendering/materials/material.h"

namespace kr::skeletal {
namespace {

const Array<Ref<Material>>& Filled(Array<Ref<Material>>& variants,
                                   std::span<const Ref<Material>> originals,
                                   CompareFunction comparison) {
  // An array with elements is kept whatever its length, so `Substitute` has to check its index
  // against this length too.
  if (variants && variants.length() > 0) return variants;
  variants = Array<Ref<Material>>::OfLength(std::ssize(originals));
  for (int i = 0; i < variants.length(); ++i) {
    // A null original leaves null at its index, which keeps the later positions aligned.
    if (!originals[i]) continue;
    variants.Set(i, New<Material>(originals[i]));
    variants[i]->SetInt(MaskMaterials::stencilComparisonId(), static_cast<int>(comparison));
  }
  return variants;
}

}  // namespace

void MaskMaterials::Reflect(MemberTable& members) {
  members.Field<&MaskMaterials::unmasked>("unmasked");
  members.Field<&MaskMaterials::insideMask>("insideMask");
  members.Field<&MaskMaterials::outsideMask>("outsideMask");
}

int MaskMaterials::stencilComparisonId() {
  return PropertyId("_StencilComparison").value;
}

void MaskMaterials::Substitute(MaskInteraction interaction,
                               std::span<const Ref<Material>> originals,
                               std::span<Ref<Material>> materials) {
  Array<Ref<Material>> variants = unmasked;
  if (interaction == MaskInteraction::VisibleInsideMask) {
    variants = Filled(insideMask, originals, CompareFunction::Equal);
  } else if (interaction == MaskInteraction::VisibleOutsideMask) {
    variants = Filled(outsideMask, originals, CompareFunction::NotEqual);
  }
  if (!variants) return;

  for (Ref<Material>& material : materials) {
    // A material that is not an original, such as an override, gives the count as its index and
    // stays. With originals {A, B}, B gives 1 and takes `variants[1]`.
    const auto index = std::ranges::find(originals, material) - originals.begin();
    if (index < std::ssize(originals) && index < variants.length()) material = variants[index];
  }
}

}  // namespace kr::skeletal
