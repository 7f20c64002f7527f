/*
 * Measures frames with pairs of device timestamps and reads them back later without waiting.
 * StartTiming first collects finished frames and then takes a slot pair if one is free; EndTiming
 * completes the pair. The counters in gTimer, ended and collected, tell which frames are still
 * pending.
 */
#include "platform/render_timing/render_timing_plugin.h"

namespace {

/// Each takes two slots, so that nobody waits for the device.
constexpr unsigned kFramesInFlight = GpuClock::kSlotCount / 2;

struct Timer {
  const GpuClock* clock = nullptr;
  unsigned ended = 0;
  unsigned collected = 0;
  bool started = false;
  float seconds = 0;
};

Timer gTimer;
void (*gReport)(const char*) = nullptr;

// Eight slots make four pairs: frame 5 starts in slot 2 and ends in slot 3.
int StartSlotOf(unsigned frame) {
  return static_cast<int>(frame % kFramesInFlight * 2);
}

void CollectFinishedFrames() {
  for (; gTimer.collected != gTimer.ended; ++gTimer.collected) {
    const int slot = StartSlotOf(gTimer.collected);
    uint64_t start = 0;
    uint64_t end = 0;
    // Frames are collected in order, so the first unfinished one ends the search until the next
    // start.
    if (!gTimer.clock->read(slot, &start) || !gTimer.clock->read(slot + 1, &end)) return;
    if (end >= start) gTimer.seconds = static_cast<float>(end - start) * 1e-9f;
  }
}

void StartTiming(int /*eventId*/) {
  CollectFinishedFrames();
  // With four frames pending, a fifth would overwrite the slots of the oldest.
  gTimer.started = gTimer.ended - gTimer.collected < kFramesInFlight;
  if (gTimer.started) {
    gTimer.clock->record(StartSlotOf(gTimer.ended));
  } else if (gReport) {
    gReport("the device is too far behind; this frame is not timed");
  }
}

void EndTiming(int /*eventId*/) {
  if (!gTimer.started) return;
  gTimer.started = false;
  gTimer.clock->record(StartSlotOf(gTimer.ended++) + 1);
}

}  // namespace

void SetGpuClock(const GpuClock* clock) {
  // The counters and the last result return to zero; the report function stays.
  gTimer = {clock};
}

void SetDebugFunction(void (*report)(const char*)) {
  gReport = report;
}

RenderEventFunction GetStartTimingFunc() {
  return gTimer.clock ? StartTiming : nullptr;
}

RenderEventFunction GetEndTimingFunc() {
  return gTimer.clock ? EndTiming : nullptr;
}

float GetTiming() {
  return gTimer.seconds;
}
