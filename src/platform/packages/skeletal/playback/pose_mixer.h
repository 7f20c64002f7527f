#pragma once

#include <unordered_map>

#include "platform/packages/skeletal/playback/track_entry.h"

namespace kr::skeletal {

/// Lays the tracks of an animation state over one another on a skeleton.
///
/// The entries of one track share its weight, so a property that two of them key goes straight
/// from the one's value to the other's. What they leave over falls to the tracks below, and under
/// those to the setup pose. A property that nothing keys is not touched.
class PoseMixer {
 public:
  /// Starts a pose, to which the tracks are then added from the lowest up.
  void Begin() { ++pose_; }
  void AddTrack(TrackEntry& current, Skeleton& skeleton);

 private:
  struct Layer {
    TrackEntry* entry;
    /// What the entry keys, sorted. Only known for those that something mixes into.
    std::vector<int> properties;
  };

  /// One entry's part in one property.
  struct Share {
    float alpha;
    bool keyedByNewer;
  };

  void GatherLayers(TrackEntry& current);
  Share ShareOf(size_t layer, int property) const;
  void ApplyLayer(size_t layer, Skeleton& skeleton);
  MixDirection DirectionOf(size_t layer, KeyedProperty property) const;
  /// True the first time that it is asked about a property in each pose.
  bool Claim(int property);

  /// The newest entry first.
  std::vector<Layer> layers_;
  std::unordered_map<int, unsigned> claimedIn_;
  unsigned pose_ = 0;
};

}  // namespace kr::skeletal
