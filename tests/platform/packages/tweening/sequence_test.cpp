/*
 * Builds sequences of tweens, callbacks and gaps, moves them through time and checks the values
 * written, the order of events and what is still alive afterwards. Easing is linear in the
 * fixture, so each expected value is a plain proportion of its tween's span. Parts are added
 * before the first step, because a running sequence takes in no more.
 */
#include <gmock/gmock.h>
#include "tween_test_base.h"

namespace kr::tweening {

namespace {

using SequenceTest = TweenTest;

// The prepended second shifts the parts already there: `value` goes to 4 between 1 and 2 and to 12
// between 2 and 3, while the joined tween runs from 2 to 4. At 2.5 that makes 4 + 8 / 2 = 8 and 2
// * 0.5 / 2 = 0.5.
TEST_F(SequenceTest, PlaysItsTimelineInOrder) {
  float joined = 0;
  const auto sequence = Tweens::Sequence();
  sequence->Append(Animate(value, 4));
  sequence->AppendCallback(Note("middle"));
  sequence->Append(Animate(value, 12));
  sequence->Join(Animate(joined, 2, 2));
  sequence->PrependInterval(1);
  sequence->PrependCallback(Note("first"));
  sequence->onComplete = Note("done");
  EXPECT_EQ(sequence->Duration(), 4);

  StepSeconds(2.5);
  EXPECT_EQ(value, 8);
  EXPECT_EQ(joined, 0.5f);
  StepSeconds(1.5);
  EXPECT_EQ(events, "first middle done");
  EXPECT_EQ(Tweens::Paused()->count() + Tweens::CountPlaying(), 0);
}

TEST_F(SequenceTest, SeeksBothWaysOverTweensOfOneValue) {
  const auto sequence = Tweens::Sequence();
  sequence->autoKill = false;
  sequence->Append(Animate(value, 4));
  sequence->Append(Animate(value, 5, 0));
  sequence->Append(Animate(value, 13));
  // The tween without length puts 5 at second 1, so 1.5 gives 5 + 8 / 2 = 9, and going back to 0.5
  // has to undo it. Time 9 lies past the end and stops at 13.
  for (const auto& [time, expected] : {std::pair{1.5f, 9}, {0.5f, 2}, {9, 13}, {0, 0}}) {
    sequence->GoTo(time);
    EXPECT_EQ(value, expected);
  }
}

TEST_F(SequenceTest, MissesNoLoopInALongStep) {
  // Yoyo turns round at time 0 between its second and third pass and hears the callback there just
  // once; Incremental ends at 4 + 4 + 2 = 10.
  for (const auto& [type, end, heard] : {std::tuple{LoopType::Restart, 2, "a a a"},
                                         {LoopType::Yoyo, 2, "a a"},
                                         {LoopType::Incremental, 10, "a a a"}}) {
    value = 0;
    events.clear();
    const auto sequence = Tweens::Sequence();
    sequence->AppendCallback(Note("a"));
    sequence->Append(Animate(value, 4));
    sequence->loops = 3;
    sequence->loopType = type;
    sequence->updateType = UpdateType::Manual;
    Tweens::ManualUpdate(2.5f, 0);
    EXPECT_EQ(value, end);
    EXPECT_EQ(events, heard);
    sequence->Kill();
  }
}

TEST_F(SequenceTest, RefusesCyclesAndLateAdditions) {
  const auto outer = Tweens::Sequence();
  const auto inner = Tweens::Sequence();
  inner->Append(Animate(value, 1));
  outer->Append(inner);
  EXPECT_THROW(outer->Append(outer), ArgumentException);
  EXPECT_THROW(inner->Append(outer), ArgumentException);
  // A nested tween is driven by its sequence and refuses commands of its own.
  EXPECT_FALSE(inner->Complete());

  // From the first step on, an addition is ignored rather than refused with an exception.
  Step();
  outer->AppendInterval(5);
  EXPECT_EQ(outer->Duration(), 1);
  outer->Kill();
  EXPECT_FALSE(inner->isActive());
}

TEST_F(SequenceTest, MayBeKilledFromInside) {
  const auto sequence = Tweens::Sequence();
  const auto child = Animate(value, 1, 0);
  child->onComplete = [sequence] { sequence->Kill(); };
  sequence->Append(child);
  // Due in the same step as the child's end, so the kill must take effect before the step goes on.
  sequence->AppendCallback(Note("too late"));
  Step();
  EXPECT_EQ(events, "");
}

TEST_F(SequenceTest, OutlivesAFailingTweenUnlessToldOtherwise) {
  for (const NestedFailure policy : {NestedFailure::KeepSequence, NestedFailure::KillSequence}) {
    GlobalSettings::Get().nestedFailure = policy;
    const auto sequence = Tweens::Sequence();
    sequence->Append(Tweens::Between(nullptr, 0, 1, 1));
    Step();
    EXPECT_EQ(sequence->isActive(), policy == NestedFailure::KeepSequence);
  }
}

}  // namespace

}  // namespace kr::tweening
