/*
 * Plays short scripts of timed acts against a click trigger and a long-press trigger and compares
 * all they reported, with the times, as one string. Each case makes a new object with both
 * triggers and measures time from its own start. Before an act the clock is stepped to the act's
 * time, and the listeners then write what they hear with the time of hearing, so a missing, extra
 * or late report fails the same comparison.
 */
#include "framework/components/ui/event_triggers.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/scheduler/real_timer.h"
#include "platform/engine/scene/game_object.h"
#include "support/engine_test.h"

namespace kr {
namespace {

using EventTriggersTest = EngineTest;

// Wait does nothing itself; it only lets a frame run up to its time, which is when a held press
// can be found long.
enum class Act { Listen, StopListening, Disable, Enable, Click, Press, Wait };

/// Something done to the triggers once the real time, from the start of the case, reaches `at`.
/// The time between two acts passes as one frame.
struct TimedAct {
  double at;
  Act act;
};

TEST_F(EventTriggersTest, ClicksAreTimedFromTheLastDeliveredOneAndALongPressFromItsStart) {
  struct Case {
    const char* what;
    std::vector<TimedAct> acts;
    const char* heard;
  };
  using enum Act;
  // In the first row the click at 0.12 comes 0.06 after the dropped one, a gap already seen to be
  // too short, but 0.12 after the delivered one. In the next two rows the last click is 0.01 after
  // an unheard one and 0.51 after the heard one.
  const Case cases[] = {
      {"a click too soon is dropped, and the next is timed from the one before it",
       {{0, Listen}, {0, Click}, {0.06, Click}, {0.12, Click}},
       "click 0.00;click 0.12;"},
      {"a click that nobody hears does not count",
       {{0, Listen}, {0, Click}, {0.5, StopListening}, {0.5, Click}, {0.5, Listen}, {0.51, Click}},
       "click 0.00;click 0.51;"},
      {"a click while messages are disabled does not count",
       {{0, Listen}, {0, Click}, {0.5, Disable}, {0.5, Click}, {0.5, Enable}, {0.51, Click}},
       "click 0.00;click 0.51;"},
      {"a press that has lasted exactly the long-press time is not long yet",
       {{0, Press}, {0.2, Wait}, {0.21, Wait}},
       "long press 0.21;"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const Ref<GameObject> go = GameObject::Create();
    const Ref<ClickEventTrigger> click = go->AddComponent<ClickEventTrigger>();
    const Ref<LongPressEventTrigger> hold = go->AddComponent<LongPressEventTrigger>();
    const double start = RealTimer::elapsedSeconds();
    std::string heard;
    const auto note = [&](const char* what) {
      heard += fmt::format("{} {:.2f};", what, RealTimer::elapsedSeconds() - start);
    };
    // A report that is not of a long press is written as "?", which no case expects, so it fails
    // the comparison.
    hold->listeners = [&](const Ref<GameObject>&, bool isLong) {
      note(isLong ? "long press" : "?");
    };
    for (const auto& [at, act] : each.acts) {
      // Acts with the same time get no step between them and so happen within one frame.
      if (const double now = RealTimer::elapsedSeconds() - start; at > now) Step(1, at - now);
      switch (act) {
        case Listen:
          click->listeners = [&](const Ref<GameObject>&) { note("click"); };
          break;
        case StopListening:
          click->RemoveListener();
          break;
        case Disable:
          click->messageDisabled = true;
          break;
        case Enable:
          click->messageDisabled = false;
          break;
        case Click:
          click->OnPointerClick(nullptr);
          break;
        case Press:
          hold->OnPointerDown(nullptr);
          break;
        case Wait:
          break;
      }
    }
    EXPECT_EQ(heard, each.heard);
    // The listeners hold references to locals of this round, so the object must go now and not at
    // the end of a later frame.
    EngineObject::DestroyImmediate(go);
  }
}

}  // namespace
}  // namespace kr
