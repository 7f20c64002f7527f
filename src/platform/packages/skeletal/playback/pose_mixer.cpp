#include "platform/packages/skeletal/playback/pose_mixer.h"

#include <cmath>

#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {

void PoseMixer::AddTrack(TrackEntry& current, Skeleton& skeleton) {
  GatherLayers(current);
  for (size_t layer = layers_.size(); layer-- > 0;) ApplyLayer(layer, skeleton);
}

void PoseMixer::GatherLayers(TrackEntry& current) {
  layers_.clear();
  for (TrackEntry* entry = &current; entry; entry = entry->mixingFrom_.get()) {
    std::vector<int> properties;
    if (entry->mixingFrom_) {
      for (const Ref<ITimeline>& timeline : entry->animation_->timelines->view()) {
        properties.push_back(Timeline::Of(timeline).propertyId());
      }
      std::ranges::sort(properties);
    }
    layers_.push_back({entry, std::move(properties)});
  }
}

PoseMixer::Share PoseMixer::ShareOf(size_t layer, int property) const {
  float left = 1;
  float covered = 0;
  bool keyedByNewer = false;
  for (const auto& [newer, properties] : std::span(layers_).first(layer)) {
    const float progress = newer->MixProgress();
    const bool keys = std::ranges::binary_search(properties, property);
    if (keys && newer->mixBlend != MixBlend::Additive) covered += left * progress * newer->alpha;
    if (keys || !newer->holdPrevious || progress == 1) left *= 1 - progress;
    keyedByNewer |= keys;
  }

  // The newer entries are applied later and each thins out what is there, so this one makes up for
  // that in advance.
  const TrackEntry& entry = *layers_[layer].entry;
  const float weight = left * entry.MixProgress() * entry.alpha;
  return {covered < 1 ? weight / (1 - covered) : 0, keyedByNewer};
}

void PoseMixer::ApplyLayer(size_t layer, Skeleton& skeleton) {
  TrackEntry& entry = *layers_[layer].entry;
  const std::span<const Ref<ITimeline>> timelines = entry.animation_->timelines->view();
  entry.lastTurns_.resize(timelines.size(), NAN);
  const float time = entry.animationTime();

  for (size_t i = 0; i < timelines.size(); ++i) {
    const Timeline& timeline = Timeline::Of(timelines[i]);
    const Share share = ShareOf(layer, timeline.propertyId());
    if (timeline.isDiscrete() && share.keyedByNewer) continue;

    Mixing mixing{time, share.alpha, entry.mixBlend, DirectionOf(layer, timeline.property()),
                  &entry.lastTurns_[i]};
    if (Claim(timeline.propertyId())) {
      if (entry.mixBlend == MixBlend::Additive && !timeline.isDiscrete()) {
        timeline.Pose(skeleton, {.time = time, .alpha = 0, .blend = MixBlend::OverSetup});
      } else {
        mixing.blend = MixBlend::OverSetup;
      }
    }
    timeline.Pose(skeleton, mixing);
  }
}

MixDirection PoseMixer::DirectionOf(size_t layer, KeyedProperty property) const {
  if (layer == 0) return MixDirection::In;
  const TrackEntry& entry = *layers_[layer].entry;
  const float threshold =
      property == KeyedProperty::DrawOrder ? entry.drawOrderThreshold : entry.attachmentThreshold;
  const float progress = layers_[layer - 1].entry->MixProgress();
  return progress < std::min(threshold, 1.f) ? MixDirection::In : MixDirection::Out;
}

bool PoseMixer::Claim(int property) {
  return std::exchange(claimedIn_[property], pose_) != pose_;
}

}  // namespace kr::skeletal
