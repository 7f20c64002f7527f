#pragma once

#include "platform/engine/math/color.h"

namespace kr::tweening {

/// The colours at the two ends of a line.
struct ColorPair {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Tweening.ColorPair", Module::Tweening);

  Color start;
  Color end;

  ColorPair operator+(const ColorPair& other) const {
    return {start + other.start, end + other.end};
  }
  ColorPair operator-(const ColorPair& other) const {
    return {start - other.start, end - other.end};
  }
  ColorPair operator*(float factor) const { return {start * factor, end * factor}; }
};

}  // namespace kr::tweening
