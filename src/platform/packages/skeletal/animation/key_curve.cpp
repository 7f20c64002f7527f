/*
 * Stores keys as flat arrays and finds the values between two of them. At picks the pair around a
 * time and lets the earlier key's easing decide how far along the values are.
 */
#include "platform/packages/skeletal/animation/key_curve.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/exception.h"

namespace kr::skeletal {
namespace {

constexpr int kEasingBisections = 16;

float UnitBezier(float firstHandle, float secondHandle, float t) {
  const float rest = 1 - t;
  return 3 * rest * t * (rest * firstHandle + t * secondHandle) + t * t * t;
}

}  // namespace

float Easing::Progress(float elapsed) const {
  if (shape == Shape::Linear) return elapsed;
  // The value holds until the next key takes over.
  if (shape == Shape::Step) return 0;

  float low = 0;
  float high = 1;
  // Halves the range of t until the curve's x meets the elapsed time, then reads y there.
  for (int i = 0; i < kEasingBisections; ++i) {
    const float middle = (low + high) / 2;
    (UnitBezier(firstHandle.x, secondHandle.x, middle) <= elapsed ? low : high) = middle;
  }
  return UnitBezier(firstHandle.y, secondHandle.y, low);
}

void KeyCurve::Add(float time, std::span<const float> values, const Easing& easing) {
  // Checked before anything is stored, so the three arrays stay in step.
  if (std::ssize(values) != channels_) {
    throw ArgumentException(
        fmt::format("A key has {} values where {} belong.", values.size(), channels_));
  }
  times_.push_back(time);
  values_.insert(values_.end(), values.begin(), values.end());
  easings_.push_back(easing);
}

KeyCurve::Sample KeyCurve::At(float time) const {
  const size_t next = std::upper_bound(times_.begin(), times_.end(), time) - times_.begin();
  // Before the first key this would wrap below zero, hence the need for HasBegun.
  const size_t key = next - 1;
  const float* values = values_.data() + key * channels_;
  if (next == times_.size()) return {values, values, 0};

  const float elapsed = (time - times_[key]) / (times_[next] - times_[key]);
  return {values, values + channels_, easings_[key].Progress(elapsed)};
}

}  // namespace kr::skeletal
