// physics.triggers: a fixed step of 20 trigger zones that each hold 1,000 boxes, against four
// fixed steps of the same zones holding 250 boxes each. The reference is what a step gives whose
// cost grows in step with the pairs that touch. Both scenes hang everything under one root, as a
// level is built, so that every pair that touches is of two objects below another.
//
// Each side needs a scene of its own, and one engine runs at a time, so the sides take turns in
// blocks, each block in a new engine.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

#include "base/members.h"
#include "platform/engine/scene/collider.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/services/clock.h"
#include "platform/engine/services/time.h"
#include "support/compare.h"

namespace kr {
namespace {

constexpr int kZones = 20;
constexpr float kZoneSpacing = 200;
constexpr float kZoneSize = 80;
constexpr int kColumns = 32;
constexpr float kPitch = 2;
constexpr double kStepSeconds = 1.0 / 64;
constexpr int kBlocks = 3;
constexpr int kRounds = 8;

/// Counts what enters its zone, so that the benchmark knows every box touches.
class EnterCounter : public Extends<EnterCounter, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Bench.EnterCounter", Module::Game);
  static void Reflect(MemberTable& members) {
    members.Method<&EnterCounter::OnTriggerEnter>("OnTriggerEnter");
  }

  void OnTriggerEnter() { ++entered; }

  int entered = 0;
};

/// Frames of one fixed step each.
void RunSteps(int steps) {
  for (int step = 0; step < steps; ++step) {
    Clock::Step(kStepSeconds);
    Engine::RunFrame();
  }
}

/// Milliseconds for `steps` fixed steps at best, or a negative number when not every box touched
/// its zone.
double BestMilliseconds(int boxesPerZone, int steps) {
  const Engine engine({}, /*steppedClock=*/true);
  Time::setFixedDeltaTime(static_cast<float>(kStepSeconds));
  std::vector<Ref<EnterCounter>> counters;
  const Ref<Transform> level = GameObject::Create("level")->transform();
  for (int zone = 0; zone < kZones; ++zone) {
    const float x = static_cast<float>(zone) * kZoneSpacing;
    const Ref<GameObject> area = GameObject::Create("zone");
    area->transform()->SetParent(level);
    area->transform()->setPosition({x, 0, 0});
    area->AddComponent<Collider>([](Collider& collider) {
      collider.isTrigger = true;
      collider.size = {kZoneSize, kZoneSize, 1};
    });
    counters.push_back(area->AddComponent<EnterCounter>());
    for (int box = 0; box < boxesPerZone; ++box) {
      const float column = static_cast<float>(box % kColumns - kColumns / 2);
      const float row = static_cast<float>(box / kColumns - kColumns / 2);
      const Ref<GameObject> object = GameObject::Create("box");
      object->transform()->SetParent(level);
      object->transform()->setPosition({x + column * kPitch, row * kPitch, 0});
      object->AddComponent<Collider>();
    }
  }
  RunSteps(2);
  for (const Ref<EnterCounter>& counter : counters) {
    if (counter->entered != boxesPerZone) return -1;
  }

  double best = std::numeric_limits<double>::infinity();
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    RunSteps(steps);
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    best = std::min(best, elapsed.count());
  }
  return best;
}

int Run() {
  double ours = std::numeric_limits<double>::infinity();
  double reference = ours;
  for (int block = 0; block < kBlocks; ++block) {
    const double oneStep = BestMilliseconds(1000, 1);
    const double fourSteps = BestMilliseconds(250, 4);
    if (oneStep < 0 || fourSteps < 0) {
      std::fputs("physics.triggers: not every box touched its zone\n", stderr);
      return 1;
    }
    ours = std::min(ours, oneStep);
    reference = std::min(reference, fourSteps);
  }
  Report("physics.triggers", ours, reference, "ms");
  return 0;
}

}  // namespace
}  // namespace kr

int main() {
  return kr::Run();
}
