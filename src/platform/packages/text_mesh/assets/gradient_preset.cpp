/*
 * Lists the fields of corner colours and presets, and spreads a preset's colours over four corners
 * according to its shape.
 */
#include "platform/packages/text_mesh/assets/gradient_preset.h"

#include "base/members.h"

namespace kr::text_mesh {

void CornerColors::Reflect(MemberTable& members) {
  members.Field<&CornerColors::topLeft>("topLeft");
  members.Field<&CornerColors::topRight>("topRight");
  members.Field<&CornerColors::bottomLeft>("bottomLeft");
  members.Field<&CornerColors::bottomRight>("bottomRight");
}

void GradientPreset::Reflect(MemberTable& members) {
  members.Field<&GradientPreset::shape>("shape");
  members.Field<&GradientPreset::topLeft>("topLeft");
  members.Field<&GradientPreset::topRight>("topRight");
  members.Field<&GradientPreset::bottomLeft>("bottomLeft");
  members.Field<&GradientPreset::bottomRight>("bottomRight");
}

// The results are in the order top left, top right, bottom left, bottom right. Horizontal thus
// repeats the upper pair below, and Vertical repeats each left colour on the right.
CornerColors GradientPreset::corners() const {
  switch (shape) {
    case GradientShape::Single:
      return {topLeft, topLeft, topLeft, topLeft};
    case GradientShape::Horizontal:
      return {topLeft, topRight, topLeft, topRight};
    case GradientShape::Vertical:
      return {topLeft, topLeft, bottomLeft, bottomLeft};
    // FourCorners, and any number outside the enum.
    default:
      return {topLeft, topRight, bottomLeft, bottomRight};
  }
}

}  // namespace kr::text_mesh
