#pragma once

#include <cstdint>

#include "base/list.h"

namespace kr {

/// The names of the 32 bits of a renderer's rendering-layer mask. Two layers may have one name,
/// which then stands for the layer that got it last.
struct RenderingLayerMask {
  static constexpr int kLayerCount = 32;

  /// A blank name deregisters. Both return false for a layer that does not exist.
  static bool Register(int layer, const String& name);
  /// Gives the layer a placeholder name.
  static bool Deregister(int layer);

  static bool ValidateLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
  /// Null for a layer that was never named, empty for one that does not exist.
  static String LayerToName(int layer);
  /// -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  /// 0 for an unknown name.
  static int NameToMask(std::string_view name);

  /// From the lowest bit up.
  static Array<String> MaskToNames(uint32_t mask);
  /// Appends to the list.
  static void MaskToNames(uint32_t mask, const ListRef<String>& names);
  static uint32_t NamesToMask(const Array<String>& names);

  /// For developers: renames layers 0 and 1 back and forth, and logs the table each time.
  static void TestCase();
};

}  // namespace kr
