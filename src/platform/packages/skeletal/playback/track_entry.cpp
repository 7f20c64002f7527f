#include "platform/packages/skeletal/playback/track_entry.h"

#include <cmath>

#include "platform/engine/math/math.h"

namespace kr::skeletal {

TrackEntry::TrackEntry(int trackIndex, const Ref<Animation>& animation, bool loops)
    : loop(loops),
      animationEnd(Required(animation, "animation")->duration),
      trackIndex_(trackIndex),
      animation_(animation) {}

float TrackEntry::animationTime() const {
  if (!loop) return std::min(animationStart + trackTime, animationEnd);
  return animationStart + (span() > 0 ? Math::Repeat(trackTime, span()) : 0);
}

void TrackEntry::Reset() {
  animation_ = nullptr;
  next_ = nullptr;
  mixingFrom_ = nullptr;
  mixingTo_ = nullptr;
  lastTurns_.clear();
  listeners = {};
}

float TrackEntry::Completions() const {
  if (loop && span() > 0) return std::floor(trackTime / span());
  return isComplete() ? 1 : 0;
}

float TrackEntry::NextCompletion() const {
  if (loop && span() > 0) return (Completions() + 1) * span();
  return std::max(span(), trackTime);
}

float TrackEntry::MixProgress() const {
  return mixingFrom_ && mixTime < mixDuration ? Math::Clamp01(mixTime / mixDuration) : 1;
}

}  // namespace kr::skeletal
