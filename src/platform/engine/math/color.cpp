/*
 * Converts the three colour channels separately through the curves in `Math`, leaving alpha as it
 * is.
 */
#include "platform/engine/math/color.h"

namespace kr {

Color Color::linear() const {
  return {Math::GammaToLinear(r), Math::GammaToLinear(g), Math::GammaToLinear(b), a};
}

Color Color::gamma() const {
  return {Math::LinearToGamma(r), Math::LinearToGamma(g), Math::LinearToGamma(b), a};
}

}  // namespace kr
