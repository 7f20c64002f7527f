#pragma once

#include "base/type_decl.h"

namespace kr {

/// The size of the mist's grid and where it lies in the world.
struct MistMaskData {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Korvalith.Rendering.MistMaskData", Module::Rendering);

  // In cells.
  int mapSizeX = 0;
  int mapSizeZ = 0;
  // Added to a world position before it is scaled.
  float mapOffsetX = 0;
  float mapOffsetZ = 0;
  // World units per cell.
  float mapSizeScaleX = 0;
  float mapSizeScaleZ = 0;
};

}  // namespace kr
