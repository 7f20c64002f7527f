/*
 * Times 20 frames of 10,000 running tweens against a loop that eases as many plain structs. Both
 * sides write the same floats through a setter and count one operation for each tween and frame.
 * The tweens are set to manual updates, so the timed call is what advances them.
 */
#include "platform/engine/scene/engine.h"
#include "platform/packages/tweening/tweens.h"
#include "support/compare.h"

namespace kr::tweening {

namespace {

constexpr int kTweens = 10'000;
// Compare's 25 rounds make 500 frames, about 8.3 of the 1,000 seconds a tween lasts.
constexpr int kFrames = 20;
constexpr float kFrameSeconds = 1 / 60.f;
/// Long enough for no tween to end.
constexpr float kDuration = 1000;

/// The least that a program without a tween library would keep for an eased float.
struct PlainTween {
  float elapsed;
  float duration;
  float start;
  float change;
  std::function<void(float)> setter;
};

void CompareSteps() {
  // Must not grow: the setters refer to its elements.
  std::vector<float> values(kTweens);
  std::vector<PlainTween> plain;
  for (float& value : values) {
    const auto setter = [&value](float next) { value = next; };
    Tweens::To([&value] { return value; }, setter, 1.f, kDuration)->updateType = UpdateType::Manual;
  }
  for (float& value : values)
    plain.push_back({0, kDuration, 0, 1, [&value](float next) { value = next; }});

  const auto ours = [] {
    for (int frame = 0; frame < kFrames; ++frame)
      Tweens::ManualUpdate(kFrameSeconds, kFrameSeconds);
    return double{kFrames * kTweens};
  };
  const auto reference = [&] {
    for (int frame = 0; frame < kFrames; ++frame) {
      for (PlainTween& tween : plain) {
        tween.elapsed += kFrameSeconds;
        const float t = std::min(tween.elapsed / tween.duration, 1.f);
        // Fast at first, then slowing: t = 0.5 gives 0.75 of the change, and t = 1 all of it.
        tween.setter(tween.start + tween.change * t * (2 - t));
      }
    }
    return double{kFrames * kTweens};
  };
  Compare("tween.step", ours, reference);
}

}  // namespace

}  // namespace kr::tweening

int main() {
  const kr::Engine engine;
  kr::tweening::CompareSteps();
}
