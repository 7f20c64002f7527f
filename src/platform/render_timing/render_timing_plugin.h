// The native library that measures how long the graphics device works on a frame. All of it runs
// on the thread that renders.
#pragma once

#include <cstdint>

extern "C" {

using RenderEventFunction = void (*)(int eventId);

/// The device's timestamps, lent by the engine, which alone talks to the driver.
struct GpuClock {
  static constexpr int kSlotCount = 8;

  /// Has the slot take the time at which everything issued so far is finished.
  void (*record)(int slot);
  /// False until the device has got that far.
  bool (*read)(int slot, uint64_t* nanoseconds);
};

/// Starts afresh. Null means that the device has no clock.
void SetGpuClock(const GpuClock* clock);
void SetDebugFunction(void (*report)(const char* message));

/// Null without a clock.
RenderEventFunction GetStartTimingFunc();
RenderEventFunction GetEndTimingFunc();

/// Of the latest frame that the device has finished, in seconds.
float GetTiming();
}
