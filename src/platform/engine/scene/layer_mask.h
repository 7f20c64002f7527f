#pragma once

#include <vector>

#include "base/string.h"
#include "base/type_decl.h"

namespace kr {

/// A set of the 32 layers that scene objects lie on, and the layers' names.
struct LayerMask {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.LayerMask", Module::Engine);

  constexpr LayerMask(int bits = 0) : value(bits) {}
  constexpr operator int() const { return value; }

  /// -1 for an unknown name. Layer 0 starts out as "Default" and layer 5 as "UI".
  static int NameToLayer(std::string_view name);
  /// Empty for a layer without a name.
  static String LayerToName(int layer);
  static void SetLayerName(int layer, std::string_view name);
  static int GetMask(const std::vector<String>& names);

  int value;
};

}  // namespace kr
