/*
 * Drives single tweens through their whole life: delay, start, loops, seeking, retargeting,
 * completion and kill, together with time scales, ids, links and waits. Most tests animate the
 * fixture's `value` and collect callback names in `events`, then compare both after an exact
 * amount of time. A group in the middle concerns tweens that have already started, whose fields
 * may be written only if `Changed()` follows. Others let callbacks, setters or targets fail or
 * vanish during a step and check that the remaining tweens go on.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "base/box.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/routine.h"
#include "platform/engine/services/time.h"
#include "platform/packages/tweening/tween_waits.h"
#include "platform/packages/tweening/virtual_tweens.h"
#include "tween_test_base.h"

namespace kr::tweening {

namespace {

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndTellsEachStage) {
  const auto tween = Animate(value, 0.9f);
  tween->delay = 0.5f;
  tween->onStart = Note("start");
  tween->onPlay = Note("play");
  tween->onStepComplete = Note("step");
  tween->onComplete = Note("complete");
  tween->onKill = Note("kill");

  StepSeconds(0.25);
  // Written during the delay, so this is the value the tween starts from: half a second after the
  // delay it is at 0.3 + 0.6 / 2 = 0.6.
  value = 0.3f;
  StepSeconds(0.75);
  EXPECT_FLOAT_EQ(value, 0.6f);
  StepSeconds(0.5);
  EXPECT_EQ(value, 0.9f);
  EXPECT_EQ(events, "start play step complete kill");
  EXPECT_FALSE(tween->isActive());
  // A killed tween lets go of its functions, and with them of what they captured.
  EXPECT_FALSE(tween->onComplete || tween->setter);
}

TEST_F(TweenTest, EndsOnTimeThoughFrameLengthsAreRounded) {
  const auto tween = Animate(value, 1);
  // 0.02 has no exact binary form, so fifty of them may add up to slightly less than 1; the tween
  // must still end on the fiftieth frame.
  Step(50, 0.02);
  EXPECT_TRUE(tween->isComplete());
}

TEST_F(TweenTest, LoopsRestartSwingOrAddUp) {
  // A quarter into the second loop, Restart is at 8 / 4 = 2, Yoyo on its way back at 8 - 2 and
  // Incremental at 8 + 2. An unknown loop type behaves like Restart.
  for (const auto& [type, expected] : {std::pair{LoopType::Restart, 2},
                                       {LoopType::Yoyo, 6},
                                       {LoopType::Incremental, 10},
                                       {LoopType{77}, 2}}) {
    value = 0;
    const auto tween = Animate(value, 8);
    tween->loops = Tween::kEndless;
    tween->loopType = type;
    StepSeconds(1.25);
    EXPECT_EQ(value, expected);
    EXPECT_EQ(tween->completedLoops(), 1);
    // An endless tween has no last position to go to.
    EXPECT_FALSE(tween->Complete());
    tween->Kill();
  }
}

TEST_F(TweenTest, SeeksPlaysBackAndRestarts) {
  const auto tween = Animate(value, 8);
  tween->autoKill = false;
  tween->onRewind = Note("rewind");
  tween->onComplete = Note("complete");

  tween->GoTo(0.5f);
  // Seeking leaves the tween paused unless it is told to play, so these frames change nothing.
  Step(3);
  EXPECT_EQ(value, 4);
  tween->PlayBackwards();
  StepSeconds(1);
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(tween->isPlaying());
  // Restarting from the very start moves nothing back, and so `events` gets no second "rewind".
  tween->Restart();
  StepSeconds(2);
  EXPECT_EQ(value, 8);
  EXPECT_EQ(events, "rewind complete");
  EXPECT_TRUE(tween->isActive());
}

TEST_F(TweenTest, TellsOfARewindWhenItMovesOrOnEveryRewindIfSoSet) {
  for (const auto& [mode, expected] :
       {std::pair{RewindCallbackMode::WhenMoved, "rewind"},
        {RewindCallbackMode::OnEveryRewind, "rewind rewind rewind"}}) {
    events.clear();
    GlobalSettings::Get().rewindCallbackMode = mode;
    const auto tween = Animate(value, 8);
    tween->onRewind = Note("rewind");
    // The tween has not moved yet, and at the last call it is back at its start already, so
    // WhenMoved reports only the rewind in between.
    tween->Rewind();
    tween->Play();
    StepSeconds(0.5);
    tween->Rewind();
    tween->Rewind();
    EXPECT_EQ(events, expected);
    EXPECT_EQ(value, 0);
    tween->Kill();
  }
}

TEST_F(TweenTest, CompletesAtOnceWithoutStartingAndQuietlyFromInsideAnUpdate) {
  const auto first = Animate(value, 5);
  first->onStart = Note("start");
  first->onComplete = Note("complete");
  // Completing before the first frame skips onStart but still tells onComplete.
  first->Complete();
  EXPECT_EQ(value, 5);

  const auto second = Animate(value, 7);
  second->onComplete = Note("second");
  // The delayed call runs while tweens are being updated. Completing another tween from there sets
  // its end value and kills it, but its onComplete is not called.
  VirtualTweens::DelayedCall(0.25f, [&] { second->Complete(); });
  StepSeconds(0.25);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(events, "complete");
  EXPECT_FALSE(second->isActive());
}

TEST_F(TweenTest, IsRetargetedAndReplayedButNotWithAWrongType) {
  const auto tween = Animate(value, 4);
  tween->autoKill = false;
  StepSeconds(1);
  // From 4 to 8 in 2 seconds, so one second later it is at 6. The tween had come to its end and
  // stopped, which is why it needs `Play`.
  tween->ChangeValues(value, 8, 2);
  tween->Play();
  StepSeconds(1);
  EXPECT_EQ(value, 6);

  // Only the second value has the wrong type, yet the first must not be taken over either: both
  // are checked before the tween is changed.
  EXPECT_THROW(tween->ChangeBoxedValues(BoxValue(1.f), BoxValue("nine"), 5), InvalidCastException);
  EXPECT_EQ(tween->startValue, 4);
  // A negative duration keeps the present one of 2 seconds, and `true` starts from the current 6
  // rather than from the old start of 4; half way to 0 that is 3.
  tween->ChangeEnd(0, -1, true);
  StepSeconds(1);
  EXPECT_EQ(value, 3);
}

TEST_F(TweenTest, RunsRelativeReversedOrAtASpeed) {
  value = 10;
  const auto relative = Animate(value, 4, 2);
  // With `speedBased` the duration of 2 is read as units a second, so the way of 4 takes two
  // seconds.
  relative->relative = relative->speedBased = true;
  StepSeconds(1);
  EXPECT_EQ(value, 12);
  // `true` completes the tween before killing it, which leaves `value` at 14.
  relative->Kill(true);

  // Swapped and relative, it jumps at once to 14 - 4 = 10 and runs back to 14.
  Animate(value, -4)->SwapEnds(true);
  EXPECT_EQ(value, 10);
  StepSeconds(1);
  EXPECT_EQ(value, 14);
}

TEST_F(TweenTest, FollowsTimeScalesAndItsPartOfTheFrame) {
  float unscaled = 0, manual = 0, late = 0, fixed = 0;
  Animate(value, 8)->timeScale = 0.5f;
  Animate(unscaled, 8)->ignoresTimeScale = true;
  Animate(manual, 8)->updateType = UpdateType::Manual;
  Animate(late, 8)->updateType = UpdateType::Late;
  Animate(fixed, 8)->updateType = UpdateType::Fixed;
  Time::setTimeScale(0.5f);
  StepSeconds(0.5);
  Tweens::ManualUpdate(0.125f, 0);
  // Half a second at half speed is 0.25 of scaled time: `late` gets 8 / 4 = 2, `value` half of
  // that through its own scale, and `unscaled` the full 4. `manual` moves only by the 0.125 handed
  // to it.
  EXPECT_THAT((std::vector{value, unscaled, manual, late}), testing::ElementsAre(1, 4, 1, 2));
  // Fixed steps do not line up with frames, hence the tolerance.
  EXPECT_NEAR(fixed, 2, 0.2);
}

TEST_F(TweenTest, CallbacksMayKillOrRestartTheirOwnTween) {
  Ref<FloatTween> suicidal = Animate(value, 1);
  // The text is too long to be stored inside the string object, so reading it after the kill shows
  // that the running function is still intact.
  suicidal->setter = [&, text = std::string(100, 'x')](float) {
    std::exchange(suicidal, nullptr)->Kill();
    events += text.substr(99);
  };
  float other = 0;
  const auto repeating = Animate(other, 1, 0.25f);
  repeating->onComplete = [repeating] { repeating->Restart(); };
  // An exception from a callback is logged and the tween carries on, unlike one from a setter,
  // which kills it.
  repeating->onUpdate = [] { throw InvalidOperationException("clumsy"); };

  StepSeconds(0.375);
  EXPECT_EQ(events, "x");
  EXPECT_EQ(other, 0.5f);
  EXPECT_TRUE(log.Contains("clumsy"));
}

// A float tween that has started steps from a copy of its fields; these check that it still
// hears of every command and every announced change, and moves as it would without the copy.

TEST_F(TweenTest, AStartedTweenHearsEveryCommandAndAnnouncedChange) {
  const Ref<GameObject> owner = GameObject::Create();
  float other = 0;
  struct Case {
    std::string_view name;
    std::function<void(FloatTween&)> change;
    float expected;
  };
  // Without a change the value goes from 2 to 4. Commands such as `Flip` need nothing more, while
  // fields written directly are announced with `Changed()`. A new end begins again from the start,
  // so a quarter of 16 makes 4, and the new start and change give 10 - 8 / 2 = 6.
  const std::vector<Case> cases = {
      {"nothing", [](FloatTween&) {}, 4},
      {"time scale", [](FloatTween& t) { t.timeScale = 2, t.Changed(); }, 6},
      {"flip", [](FloatTween& t) { t.Flip(); }, 0},
      {"pause", [](FloatTween& t) { t.Pause(); }, 2},
      {"new end", [](FloatTween& t) { t.ChangeEnd(16); }, 4},
      {"seek", [](FloatTween& t) { t.GoTo(0.25f, true); }, 4},
      {"values", [](FloatTween& t) { t.startValue = 10, t.changeValue = -8, t.Changed(); }, 6},
      {"setter", [&](FloatTween& t) { t.setter = [&](float v) { other = v; }, t.Changed(); }, 2},
      {"update", [&](FloatTween& t) { t.onUpdate = Note("update"), t.Changed(); }, 4},
      {"target", [&](FloatTween& t) { t.target = owner, t.Changed(); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    value = 0;
    const auto tween = Animate(value, 8);
    StepSeconds(0.25);
    ASSERT_EQ(value, 2);
    EXPECT_FLOAT_EQ(tween->position(), 0.25f);
    c.change(*tween);
    // Destroyed only after the tween has been told of it, so the next step has to find the target
    // gone; `value` then stays at 2.
    if (c.name == "target") EngineObject::DestroyImmediate(owner);
    StepSeconds(0.25);
    EXPECT_EQ(value, c.expected);
    tween->Kill();
  }
  EXPECT_EQ(other, 4);
  // Once for each frame of the quarter second that follows.
  EXPECT_GE(std::ranges::count(events, 'u'), 15);
  EXPECT_TRUE(log.Contains("failed and was killed"));
}

TEST_F(TweenTest, StartedTweensMoveAsTheFullStepWouldMoveThem) {
  for (const Ease ease : {Ease::QuadOut, Ease::BackOut, Ease::ElasticInOut, Ease{99}}) {
    float plain = 0, watched = 0;
    const auto first = Animate(plain, 3, 0.7f);
    const auto second = Animate(watched, 3, 0.7f);
    for (const auto& tween : {first, second}) {
      tween->ease = ease;
      tween->loops = 4;
      tween->loopType = LoopType::Yoyo;
    }
    // A callback keeps the second tween on the full step.
    second->onUpdate = [] {};
    // The uneven frames add up to about 3.66 seconds, more than the four loops of 0.7 need.
    // Equality is exact on every frame, since any difference would show as a jump when a callback
    // is added.
    for (int frame = 0; frame < 200; ++frame) {
      Step(1, frame % 3 == 0 ? 0.013 : 0.021);
      ASSERT_EQ(plain, watched) << "frame " << frame;
    }
    EXPECT_TRUE(first->isComplete() && second->isComplete());
  }
}

TEST_F(TweenTest, ASetterMayKillOrReplaceItsTweenInTheMiddleOfAStep) {
  int calls = 0;
  Ref<FloatTween> suicidal = Animate(value, 1);
  suicidal->setter = [&, text = std::string(100, 'x')](float) {
    // The tenth call still runs to its end after the kill, so ten letters are noted and no
    // eleventh follows.
    if (++calls == 10) std::exchange(suicidal, nullptr)->Kill();
    events += text.substr(99);
  };
  float other = 0;
  const auto fickle = Animate(other, 1);
  // Replaces its own setter during the first call, while its captured text is still needed below.
  // The capture is a plain pointer, so the function does not hold its own tween.
  fickle->setter = [&, fickle = fickle.get(), text = std::string(100, 'y')](float) {
    fickle->setter = [&](float next) { other = next; };
    fickle->Changed();
    events += text.substr(99);
  };
  const auto throwing = Animate(other, 1);
  throwing->setter = [&](float) {
    if (calls > 5) throw InvalidOperationException("clumsy");
  };

  StepSeconds(0.25);
  Step(3);
  EXPECT_EQ(calls, 10);
  EXPECT_EQ(std::ranges::count(events, 'x'), 10);
  EXPECT_EQ(std::ranges::count(events, 'y'), 1);
  EXPECT_FALSE(throwing->isActive());
  EXPECT_TRUE(log.Contains("clumsy"));
  EXPECT_GT(other, 0.25f);
}

TEST_F(TweenTest, BrokenTweensAreLoggedAndKilledWhileOthersGoOn) {
  float unused = 0;
  const Ref<GameObject> owner = GameObject::Create();
  Animate(unused, 1)->getter = nullptr;
  Animate(unused, 1)->setter = nullptr;
  Animate(unused, 1)->target = owner;
  Tweens::Along(
      &Vector3::zero, [](Vector3) {}, nullptr, 1);
  Animate(value, 8);

  Step();
  EngineObject::DestroyImmediate(owner);
  // Together with the frame already stepped this makes half a second, hence 4 for the tween that
  // works.
  StepSeconds(0.5 - kFrameSeconds);
  EXPECT_EQ(log.Count("failed and was killed"), 4);
  EXPECT_EQ(Tweens::CountPlaying(), 1);
  EXPECT_EQ(value, 4);
}

TEST_F(TweenTest, AreFoundByTargetOrAnyKindOfId) {
  const Ref<GameObject> owner = GameObject::Create();
  Animate(value, 1)->target = owner;
  Animate(value, 1)->stringId = "fade";
  Animate(value, 1)->id = BoxValue("fade");
  Animate(value, 1)->intId = 7;
  Animate(value, 1);

  // Null and kNoId match nothing, although most of these tweens have no target or number set.
  EXPECT_EQ(Tweens::Kill(nullptr) + Tweens::Kill(BoxValue(Tween::kNoId)), 0);
  // A string is looked for both in `stringId` and in the boxed `id`.
  EXPECT_EQ(Tweens::WithId(BoxValue("fade"), true)->count(), 2);
  EXPECT_EQ(Tweens::Kill(BoxValue(7)), 1);
  EXPECT_EQ(Tweens::KillAllBut(false, {owner}), 3);
  EXPECT_TRUE(Tweens::IsTweening(owner));
}

TEST_F(TweenTest, FollowsItsLinkedObjectAndCanBeWaitedFor) {
  const Ref<GameObject> owner = GameObject::Create();
  const auto tween = Animate(value, 8);
  tween->Link(owner, LinkBehaviour::PauseWhileInactive);
  const Ref<RoutineHandle> half = TweenWaits::ForPosition(tween, 0.5f);
  const Ref<RoutineHandle> end = TweenWaits::ForCompletion(tween);

  owner->SetActive(false);
  // Time spent inactive does not count: the tween has its whole way left afterwards and reaches
  // the half in the next 0.5 seconds.
  StepSeconds(1);
  EXPECT_FALSE(half->isDone());
  owner->SetActive(true);
  StepSeconds(0.5);
  EXPECT_TRUE(half->isDone() && !end->isDone());
  // The linked tween dies with its owner, and waiting for completion ends on a kill too, or the
  // waiting routine would never go on.
  EngineObject::DestroyImmediate(owner);
  Step();
  EXPECT_TRUE(end->isDone());
  EXPECT_EQ(value, 4);
}

}  // namespace

}  // namespace kr::tweening
