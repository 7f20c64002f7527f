#include <gmock/gmock.h>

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
  value = 0.3f;
  StepSeconds(0.75);
  EXPECT_FLOAT_EQ(value, 0.6f);
  StepSeconds(0.5);
  EXPECT_EQ(value, 0.9f);
  EXPECT_EQ(events, "start play step complete kill");
  EXPECT_FALSE(tween->isActive());
  EXPECT_FALSE(tween->onComplete || tween->setter);
}

TEST_F(TweenTest, EndsOnTimeThoughFrameLengthsAreRounded) {
  const auto tween = Animate(value, 1);
  Step(50, 0.02);
  EXPECT_TRUE(tween->isComplete());
}

TEST_F(TweenTest, LoopsRestartSwingOrAddUp) {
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
  Step(3);
  EXPECT_EQ(value, 4);
  tween->PlayBackwards();
  StepSeconds(1);
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(tween->isPlaying());
  tween->Restart();
  StepSeconds(2);
  EXPECT_EQ(value, 8);
  EXPECT_EQ(events, "rewind complete");
  EXPECT_TRUE(tween->isActive());
}

TEST_F(TweenTest, CompletesAtOnceWithoutStartingAndQuietlyFromInsideAnUpdate) {
  const auto first = Animate(value, 5);
  first->onStart = Note("start");
  first->onComplete = Note("complete");
  first->Complete();
  EXPECT_EQ(value, 5);

  const auto second = Animate(value, 7);
  second->onComplete = Note("second");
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
  tween->ChangeValues(value, 8, 2);
  tween->Play();
  StepSeconds(1);
  EXPECT_EQ(value, 6);

  EXPECT_THROW(tween->ChangeBoxedValues(BoxValue(1.f), BoxValue("nine"), 5), InvalidCastException);
  EXPECT_EQ(tween->startValue, 4);
  tween->ChangeEnd(0, -1, true);
  StepSeconds(1);
  EXPECT_EQ(value, 3);
}

TEST_F(TweenTest, RunsRelativeReversedOrAtASpeed) {
  value = 10;
  const auto relative = Animate(value, 4, 2);
  relative->relative = relative->speedBased = true;
  StepSeconds(1);
  EXPECT_EQ(value, 12);
  relative->Kill(true);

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
  EXPECT_THAT((std::vector{value, unscaled, manual, late}), testing::ElementsAre(1, 4, 1, 2));
  EXPECT_NEAR(fixed, 2, 0.2);
}

TEST_F(TweenTest, CallbacksMayKillOrRestartTheirOwnTween) {
  Ref<FloatTween> suicidal = Animate(value, 1);
  suicidal->setter = [&, text = std::string(100, 'x')](float) {
    std::exchange(suicidal, nullptr)->Kill();
    events += text.substr(99);
  };
  float other = 0;
  const auto repeating = Animate(other, 1, 0.25f);
  repeating->onComplete = [repeating] { repeating->Restart(); };
  repeating->onUpdate = [] { throw InvalidOperationException("clumsy"); };

  StepSeconds(0.375);
  EXPECT_EQ(events, "x");
  EXPECT_EQ(other, 0.5f);
  EXPECT_TRUE(log.Contains("clumsy"));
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

  EXPECT_EQ(Tweens::Kill(nullptr) + Tweens::Kill(BoxValue(Tween::kNoId)), 0);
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
  StepSeconds(1);
  EXPECT_FALSE(half->isDone());
  owner->SetActive(true);
  StepSeconds(0.5);
  EXPECT_TRUE(half->isDone() && !end->isDone());
  EngineObject::DestroyImmediate(owner);
  Step();
  EXPECT_TRUE(end->isDone());
  EXPECT_EQ(value, 4);
}

}  // namespace

}  // namespace kr::tweening
