/*
 * Keeps one shared record of the game's clocks, which the getters read and the setters tune.
 * BeginFrame samples the real clock once and moves the scaled and unscaled time. TakeFixedStep
 * then lets the fixed clock catch up with scaled time by one step a call, so it has to be called
 * until it returns false. That last call also clears the fixed-step flag, on which deltaTime
 * depends.
 */
#include "platform/engine/services/time.h"

#include <algorithm>
#include <cmath>

#include "base/exception.h"
#include "base/service.h"
#include "platform/engine/services/clock.h"

namespace kr {
namespace {

struct TimeState {
  // The clocks are doubles because sums of small frame lengths would lose precision in a float as
  // they grow.
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  double fixedUnscaledTime = 0;
  double levelStart = 0;
  float deltaTime = 0;
  float smoothDeltaTime = 0;
  float fixedUnscaledDeltaTime = 0.02f;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3;
  float maximumParticleDeltaTime = 0.03f;
  float captureDeltaTime = 0;
  int frameCount = 0;
  bool inFixedStep = false;
};

TimeState& State() {
  return Service<TimeState>();
}

float Within(float value, float lowest, float highest) {
  // The negated test also catches NaN, for which both comparisons are false. It throws before the
  // setter assigns, so the old setting stays.
  if (!(value >= lowest && value <= highest)) {
    throw ArgumentOutOfRangeException("The time setting is outside its range.");
  }
  return value;
}

}  // namespace

float Time::time() {
  return static_cast<float>(State().time);
}

float Time::deltaTime() {
  // Code that runs inside a fixed step gets the step's length here, so the same update logic works
  // in both places.
  return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
}

float Time::smoothDeltaTime() {
  return State().smoothDeltaTime;
}

float Time::timeSinceLevelLoad() {
  // Subtracts in double and narrows last, so a short time since the load stays exact even after a
  // long run.
  return static_cast<float>(State().time - State().levelStart);
}

float Time::unscaledTime() {
  return static_cast<float>(State().unscaledTime);
}

float Time::unscaledDeltaTime() {
  return State().unscaledDeltaTime;
}

double Time::realtime() {
  return Clock::Now();
}

int Time::frameCount() {
  return State().frameCount;
}

float Time::timeScale() {
  return State().timeScale;
}

void Time::setTimeScale(float scale) {
  State().timeScale = Within(scale, 0, 100);
}

float Time::fixedTime() {
  return static_cast<float>(State().fixedTime);
}

float Time::fixedDeltaTime() {
  return State().fixedDeltaTime;
}

void Time::setFixedDeltaTime(float seconds) {
  State().fixedDeltaTime = Within(seconds, 0.001f, 10);
}

double Time::fixedUnscaledTimeAsDouble() {
  return State().fixedUnscaledTime;
}

float Time::fixedUnscaledTime() {
  return static_cast<float>(State().fixedUnscaledTime);
}

float Time::fixedUnscaledDeltaTime() {
  return State().fixedUnscaledDeltaTime;
}

float Time::maximumDeltaTime() {
  return State().maximumDeltaTime;
}

void Time::setMaximumDeltaTime(float seconds) {
  State().maximumDeltaTime = Within(seconds, 0.001f, 10);
}

double Time::timeAsDouble() {
  return State().time;
}

double Time::unscaledTimeAsDouble() {
  return State().unscaledTime;
}

double Time::fixedTimeAsDouble() {
  return State().fixedTime;
}

double Time::timeSinceLevelLoadAsDouble() {
  return State().time - State().levelStart;
}

bool Time::inFixedTimeStep() {
  return State().inFixedStep;
}

float Time::captureDeltaTime() {
  return State().captureDeltaTime;
}

void Time::setCaptureDeltaTime(float seconds) {
  // Zero lies below the permitted range, so it is let through first as the value that turns
  // capturing off.
  State().captureDeltaTime = seconds == 0 ? 0 : Within(seconds, 0.0001f, 10);
}

int Time::captureFramerate() {
  const float seconds = State().captureDeltaTime;
  return seconds > 0 ? static_cast<int>(std::lround(1 / seconds)) : 0;
}

void Time::setCaptureFramerate(int framesPerSecond) {
  if (framesPerSecond < 0) throw ArgumentOutOfRangeException("A frame rate cannot be negative.");
  // Zero is kept away from the division. 30 gives about 0.0333 seconds, and rates above 10000
  // throw because the frame falls below 0.0001.
  setCaptureDeltaTime(framesPerSecond == 0 ? 0 : 1.0f / static_cast<float>(framesPerSecond));
}

float Time::maximumParticleDeltaTime() {
  return State().maximumParticleDeltaTime;
}

void Time::setMaximumParticleDeltaTime(float seconds) {
  State().maximumParticleDeltaTime = Within(seconds, 0.0001f, 10);
}

void Time::BeginFrame() {
  TimeState& state = State();
  const double now = Clock::Now();
  const double elapsed = now - state.unscaledTime;
  // The cap and the capture length affect scaled time alone. With a cap of 1/3 and a scale of 0.5,
  // a stall of 2 seconds adds about 0.167 to time but 2 to unscaledTime.
  const double played = state.captureDeltaTime > 0
                            ? state.captureDeltaTime
                            : std::min<double>(elapsed, state.maximumDeltaTime);
  const double scaled = played * state.timeScale;
  state.unscaledTime = now;
  state.unscaledDeltaTime = static_cast<float>(elapsed);
  state.time += scaled;
  state.deltaTime = static_cast<float>(scaled);
  // The first frame sets the average outright, and later ones move it a fifth of the way: from
  // 0.02, a frame of 0.04 gives 0.024.
  const float weight = state.frameCount == 0 ? 1 : 0.2f;
  state.smoothDeltaTime += (state.deltaTime - state.smoothDeltaTime) * weight;
  ++state.frameCount;
}

void Time::BeginLevel() {
  State().levelStart = State().time;
}

bool Time::TakeFixedStep() {
  TimeState& state = State();
  state.inFixedStep = state.fixedTime + state.fixedDeltaTime <= state.time;
  if (!state.inFixedStep) return false;
  state.fixedTime += state.fixedDeltaTime;
  // Guards the divisions below. At scale 0 the unscaled values keep what the last step gave them.
  if (state.timeScale > 0) {
    state.fixedUnscaledDeltaTime = state.fixedDeltaTime / state.timeScale;
    // Converts the step's lag behind scaled time to real seconds. With time 2.05, fixedTime 2.02
    // and scale 0.5, the step was due 0.06 seconds before unscaledTime.
    state.fixedUnscaledTime = state.unscaledTime - (state.time - state.fixedTime) / state.timeScale;
  }
  return true;
}

}  // namespace kr
