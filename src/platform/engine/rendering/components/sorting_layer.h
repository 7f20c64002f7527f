#pragma once

#include <vector>

#include "base/string.h"
#include "base/type_decl.h"

namespace kr {

/// A named band of the drawing order. An id follows from the name alone, so content may store it;
/// "Default" has id 0 and is the only layer until others are defined.
struct SortingLayer {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.SortingLayer", Module::Engine);

  /// From the back to the front. "Default" comes first unless it is among them.
  static void Define(const std::vector<String>& names);
  static std::vector<SortingLayer> layers();

  /// -1 for a name that no layer has.
  static int NameToId(std::string_view name);
  /// Empty for an id that no layer has.
  static String IdToName(int id);
  static bool IsValid(int id) { return !IdToName(id).empty(); }
  /// How many layers in front of "Default" it lies; 0 for an id that no layer has.
  static int ValueOf(int id);

  String name() const { return IdToName(id); }
  int value() const { return ValueOf(id); }

  int id = 0;
};

}  // namespace kr
