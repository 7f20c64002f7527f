#pragma once

#include "platform/engine/scene/game_object.h"
#include "rendering/mist/mist_mask_data.h"

namespace kr {

/// The sample map on which developers try the mist out.
struct MistPreview {
  static constexpr MistMaskData kMap = {198, 255, 71, 90, 0.70710677f, 0.70710677f};

  /// The world positions of the tiles in the directory's "frees.txt": "(a, b)" or "a, b" on each
  /// line. Other lines are skipped.
  static std::vector<Vector3> ReadFreePlaces(std::string_view directory);
  /// A new object with a flat quad above each place.
  static Ref<GameObject> Mark(const std::vector<Vector3>& places);
};

}  // namespace kr
