#pragma once

#include <span>
#include <vector>

#include "platform/engine/math/vector2.h"

namespace kr::skeletal {

/// The course from one key to the next.
struct Easing {
  enum class Shape { Linear, Step, Curved };

  /// How far the value has come, from 0 to 1, when that part of the time has passed.
  float Progress(float elapsed) const;

  Shape shape = Shape::Linear;
  /// The handles of a curved course, a Bézier curve from (0, 0) to (1, 1).
  Vector2 firstHandle;
  Vector2 secondHandle;
};

/// Keys that each hold the same number of floats, and the values between them.
class KeyCurve {
 public:
  /// The values at one time, good while the curve lives.
  struct Sample {
    float operator[](int channel) const {
      return Math::LerpUnclamped(from[channel], to[channel], progress);
    }

    const float* from;
    const float* to;
    float progress;
  };

  explicit KeyCurve(int channels) : channels_(channels) {}

  int channels() const { return channels_; }

  /// Keys are added in order of time. Throws unless there is one value for each channel.
  void Add(float time, std::span<const float> values, const Easing& easing = {});

  bool HasBegun(float time) const { return !times_.empty() && time >= times_.front(); }
  /// The curve must have begun. After the last key, its values hold.
  Sample At(float time) const;

 private:
  int channels_;
  std::vector<float> times_;
  std::vector<float> values_;
  std::vector<Easing> easings_;
};

}  // namespace kr::skeletal
