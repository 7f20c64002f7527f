/*
 * Measures GPU time by issuing the library's start event in `LateUpdate` and its end event at the
 * end of the frame. The library takes its timestamps through a clock whose slots live in a service
 * shared by all components. That clock has to be installed before support is queried.
 */
#include "rendering/panel/render_timing.h"

#include <array>
#include <optional>

#include "base/service.h"
#include "platform/engine/rendering/commands/drawing.h"
#include "platform/engine/rendering/device/gpu_timestamp.h"
#include "platform/engine/services/log.h"
#include "platform/render_timing/render_timing_plugin.h"

namespace kr {

namespace {

/// Lends the device's timestamps to the library for as long as the engine runs.
struct TimingState {
  // Replaces the timestamp that the slot held.
  static void Record(int slot) { Service<TimingState>().slots[slot].emplace(); }

  static bool Read(int slot, uint64_t* nanoseconds) {
    // The slot must have been recorded before, as the optional is dereferenced unchecked. While no
    // time is available, the result is false and the output 0.
    const std::optional<uint64_t> time = Service<TimingState>().slots[slot]->nanoseconds();
    *nanoseconds = time.value_or(0);
    return time.has_value();
  }

  static constexpr GpuClock kClock = {Record, Read};

  TimingState() { SetGpuClock(GpuTimestamp::IsSupported() ? &kClock : nullptr); }
  // Withdraws the clock before the slots it uses are destroyed.
  ~TimingState() { SetGpuClock(nullptr); }

  std::array<std::optional<GpuTimestamp>, GpuClock::kSlotCount> slots;
};

struct LastWoken {
  // Weak, so `instance()` gives null once the component is gone.
  WeakRef<RenderTiming> component;
};

}  // namespace

Ref<RenderTiming> RenderTiming::instance() {
  return Service<LastWoken>().component.Lock();
}

bool RenderTiming::isSupported() {
  // Called for its side effect: constructing the state installs the clock that the next line
  // depends on.
  Service<TimingState>();
  return GetStartTimingFunc() != nullptr;
}

float RenderTiming::deltaTime() {
  return GetTiming();
}

void RenderTiming::Awake() {
  Service<LastWoken>().component = this;
}

void RenderTiming::OnEnable() {
  if (!isSupported()) return setEnabled(false);
  // The flag survives disabling, so enabling again does not set the debug function twice.
  if (!std::exchange(isInitialized_, true)) {
    SetDebugFunction([](const char* message) { Log::Warning("RenderTimingPlugin: {}", message); });
  }
  StartRoutine(EndTimingEachFrame());
}

void RenderTiming::OnDisable() {
  StopAllRoutines();
}

void RenderTiming::LateUpdate() {
  // The matching end event comes from the routine, so the span covers what is issued between here
  // and the end of the frame.
  Drawing::IssuePluginEvent(GetStartTimingFunc(), 0);
}

Routine RenderTiming::EndTimingEachFrame() {
  while (true) {
    co_await Wait::EndOfFrame();
    Drawing::IssuePluginEvent(GetEndTimingFunc(), 0);
  }
}

}  // namespace kr
