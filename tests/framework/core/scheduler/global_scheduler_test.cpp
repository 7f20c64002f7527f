/*
 * Registers handlers that each append a letter to a shared trace, runs frames, and compares the
 * trace, in which a bar closes every frame. The strings therefore show both the order within a
 * frame and the frame in which a handler fired. Frames empties the trace as it returns it, so
 * consecutive calls report separate stretches, while ids and registrations carry over from one to
 * the next.
 */
#include "framework/core/scheduler/global_scheduler.h"

#include <thread>

#include "framework/core/scheduler/coroutine_provider.h"
#include "framework/core/scheduler/real_timer.h"
#include "framework/support/framework_test.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/clock.h"

namespace kr {
namespace {

class GlobalSchedulerTest : public FrameworkTest {
 protected:
  UpdateHandler Note(char mark) {
    return [this, mark](const auto&) { trace += mark; };
  }

  /// What fired in each of the next frames, with a bar after each.
  std::string Frames(int count, double secondsEach = kFrameSeconds) {
    for (int i = 0; i < count; ++i) {
      Step(1, secondsEach);
      trace += '|';
    }
    return std::exchange(trace, "");
  }

  std::string trace;
};

TEST_F(GlobalSchedulerTest, UpdatorsFireInOrderAtTheirIntervalsWithoutCatchingUp) {
  EXPECT_EQ(GlobalScheduler::AddFrameLimitUpdator(2, Note('a')), 1);
  EXPECT_EQ(GlobalScheduler::AddTimeLimitUpdator(1, Note('b')), 2);
  const int once = GlobalScheduler::CallOnceFrame(1, Note('c'));
  GlobalScheduler::CallOnce(2, Note('d'));

  // At 0.75 s a frame the one-second updator fires at 1.5 s and 3 s, and the two-second call at
  // 2.25 s, the first frames past their marks.
  EXPECT_EQ(Frames(4, 0.75), "c|ab|d|ab|");
  EXPECT_FALSE(GlobalScheduler::IsValid(once));
  // Ten seconds hold ten intervals but bring one call: missed intervals are dropped.
  EXPECT_EQ(Frames(1, 10), "b|");
  EXPECT_EQ(Frames(2), "a||");
}

TEST_F(GlobalSchedulerTest, APausedUpdatorKeepsItsMarkAndARemovedIdNamesNothing) {
  int id = GlobalScheduler::AddFrameLimitUpdator(3, Note('a'));
  GlobalScheduler::SetActive(id, false);
  EXPECT_EQ(Frames(4), "||||");
  GlobalScheduler::SetActive(id, true);
  // Frames went on counting during the pause. Five have passed against an interval of three, so it
  // fires at once.
  EXPECT_EQ(Frames(1), "a|");

  // Removal sets the caller's variable to 0, so a copy is needed to try the old id. Neither call
  // with it may touch the updator added afterwards.
  int stale = id;
  GlobalScheduler::RemoveLimitUpdator(id);
  EXPECT_EQ(id, 0);
  GlobalScheduler::AddFrameLimitUpdator(1, Note('b'));
  GlobalScheduler::SetActive(stale, false);
  GlobalScheduler::RemoveLimitUpdator(stale);
  EXPECT_EQ(Frames(1), "b|");

  EXPECT_EQ(GlobalScheduler::AddFrameLimitUpdator(1, nullptr), 0);
  EXPECT_EQ(GlobalScheduler::CallOnce(1, nullptr), 0);
  EXPECT_EQ(log.Count("Add Updator Error"), 2);
}

TEST_F(GlobalSchedulerTest, HandlersMayRemoveAndRegisterWhileTheStepRuns) {
  int self = 0;
  int victim = 0;
  // The ids are captured by reference because both are assigned only after this lambda is made.
  self = GlobalScheduler::CallOnceFrame(
      1,
      [&](const Ref<Object>& param) {
        GlobalScheduler::RemoveLimitUpdator(victim);
        GlobalScheduler::RemoveLimitUpdator(self);
        GlobalScheduler::CallOnceFrame(0, Note('n'));
        GlobalScheduler::CallOnceFrame(0, Note('m'));
        trace += param ? 'p' : '?';
      },
      New<Object>());
  const Action<> listener = [&] { trace += 'l'; };
  GlobalScheduler::AddUpdateEvent(listener);
  victim = GlobalScheduler::AddFrameLimitUpdator(1, Note('v'));

  // The victim is removed before its turn and never fires. Handlers added during a step wait for
  // the next, where they follow the listener, and their interval of 0 still means one call.
  EXPECT_EQ(Frames(3), "pl|lnm|l|");
  GlobalScheduler::RemoveUpdateEvent(listener);
  EXPECT_EQ(Frames(1), "|");
}

TEST_F(GlobalSchedulerTest, ACombinedHandlerRunsEachPartAndMayRemoveItsUpdator) {
  int id = 0;
  UpdateHandler handler = Note('a');
  // This part removes the updator that is running it and adds another, yet must still find its
  // parameter alive afterwards.
  handler += [&](const Ref<Object>& param) {
    GlobalScheduler::RemoveLimitUpdator(id);
    GlobalScheduler::AddFrameLimitUpdator(1, Note('c'));
    trace += param ? 'b' : '?';
  };
  id = GlobalScheduler::AddFrameLimitUpdator(1, handler, New<Object>());
  EXPECT_EQ(Frames(2), "ab|c|");
}

TEST_F(GlobalSchedulerTest, AThrowingHandlerEndsTheStepAndStaysRegistered) {
  int failures = 1;
  GlobalScheduler::CallOnceFrame(1, [&](const auto&) {
    if (failures-- > 0) throw Exception("boom");
    trace += 'a';
  });
  GlobalScheduler::AddFrameLimitUpdator(1, Note('b'));
  // The exception costs the first frame its "b" as well. The one-time call counts as used only
  // after a run that returns, so it fires in the second frame and not in the third.
  EXPECT_EQ(Frames(3), "|ab|b|");
  EXPECT_EQ(log.Count("boom"), 1);
}

TEST_F(GlobalSchedulerTest, PostedActionsRunFirstEachUnderItsOwnGuard) {
  GlobalScheduler::AddFrameLimitUpdator(1, Note('u'));
  GlobalScheduler::RunToMainThread([&] { trace += '!'; });
  // On the main thread it runs at once, not in the next step.
  EXPECT_EQ(trace, "!");
  // The join makes sure that both actions are queued before the frames run, and in this order.
  std::jthread([&] {
    GlobalScheduler::RunToMainThread([] { throw Exception("boom"); });
    GlobalScheduler::RunToMainThread([&] {
      trace += 'p';
      GlobalScheduler::CallOnceFrame(0, Note('0'));
      GlobalScheduler::CallOnceFrame(1, Note('1'));
    });
  }).join();
  // The leading mark is left from above. Posted actions precede the updators, so a call with
  // interval 0 still fires in the same step, and one with interval 1 in the next. The first
  // action's exception does not stop the second.
  EXPECT_EQ(Frames(2), "!pu0|u1|");
  EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(GlobalSchedulerTest, ClearAllSilencesButKeepsTheIds) {
  GlobalScheduler::CallOnceFrame(1, [](const auto&) { GlobalScheduler::ClearAll(); });
  int old = GlobalScheduler::AddFrameLimitUpdator(1, Note('a'));
  // Clearing takes effect within the step: "a" was due later in this very frame and stays silent.
  EXPECT_EQ(Frames(2), "||");
  EXPECT_TRUE(GlobalScheduler::IsValid(old));

  GlobalScheduler::AddFrameLimitUpdator(1, Note('b'));
  GlobalScheduler::AddFrameLimitUpdator(1, Note('c'));
  // The cleared id is still valid, so removing it must not hit the two updators added since.
  GlobalScheduler::RemoveLimitUpdator(old);
  EXPECT_EQ(Frames(1), "bc|");
}

TEST_F(GlobalSchedulerTest, ASecondSchedulerRemovesItselfAndTheProviderComesBack) {
  GlobalScheduler::AddFrameLimitUpdator(1, Note('a'));
  const Ref<GameObject> second = GameObject::Create();
  second->AddComponent<GlobalScheduler>();
  // Two live schedulers would fire "a" twice a frame.
  EXPECT_EQ(Frames(2), "a|a|");
  EXPECT_FALSE(second);

  EngineObject::DestroyImmediate(CoroutineProvider::instance()->gameObject());
  EXPECT_EQ(CoroutineProvider::instance()->name(), "CoroutineProvider");
}

TEST_F(GlobalSchedulerTest, TheStopwatchRestartsAndTheFrameDurationGrows) {
  Step(1, 5);
  RealTimer::Reset();
  Clock::Step(0.25);
  // The five seconds before the reset are not counted.
  EXPECT_EQ(RealTimer::elapsedMilliseconds(), 250);
  EXPECT_EQ(RealTimer::frameDuration(), 0.25f);
}

}  // namespace
}  // namespace kr
