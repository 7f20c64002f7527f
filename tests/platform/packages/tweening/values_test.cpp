/*
 * Checks how progress becomes a value: first the ease curves by themselves, then tweens of
 * integers, vectors, colours, margins, text and arrays. Most cases seek or step to a simple
 * fraction of the duration and compare with a result worked out by hand. Those that change a
 * variable from outside step once first, so that the tween has already read its start.
 */
#include <gmock/gmock.h>

#include "platform/engine/math/animation_curve.h"
#include "platform/packages/tweening/easing/ease_factory.h"
#include "tween_test_base.h"

namespace kr::tweening {

namespace {

using ValuesTest = TweenTest;

TEST(EaseTest, CurvesRunFromStartToEndWithoutAJump) {
  // Casting numbers to eases covers each one up to BounceInOut. Starting `previous` at 0 makes the
  // first comparison check the start of the curve as well.
  for (int number = 0; number <= static_cast<int>(Ease::BounceInOut); ++number) {
    float previous = 0;
    for (int i = 0; i <= 1000; ++i) {
      const float eased = EaseManager::Shape(Ease{number}, i / 1000.f, kDefaultOvershoot, 0);
      ASSERT_NEAR(eased, previous, 0.07) << "ease " << number << " at " << i;
      previous = eased;
    }
    EXPECT_EQ(previous, 1);
  }
  EXPECT_EQ(EaseManager::Shape(Ease::QuadOut, 0.5f, 0, 0), 0.75f);
  EXPECT_EQ(EaseManager::Shape(Ease::CubicInOut, 0.25f, 0, 0), 0.0625f);
  // An overshoot of 2 makes Flash go up to 1 by the middle and back to 0 at the end, so 0.75 is
  // half way down.
  EXPECT_EQ(EaseManager::Shape(Ease::Flash, 0.75f, 2, 0), 0.5f);
  EXPECT_EQ(EaseManager::Shape(Ease{-9}, 0.3f, 0, 0), 0.3f);
}

TEST_F(ValuesTest, StopMotionHoldsEachFrameOfACurve) {
  // The curve's four seconds are stretched over the tween's one. At two frames a second the
  // picture of 0.5 is still held at 0.75, which gives 8 / 2 = 4.
  Animate(value, 8)->SetEaseFunction(
      EaseFactory::StopMotionCurve(2, AnimationCurve::Linear(0, 0, 4, 1)));
  StepSeconds(0.75);
  EXPECT_EQ(value, 4);
}

// The span of `wide` does not fit an int, and its middle of -0.5 rounds to 0. BackOut carries
// `falling` below zero, where it is held. The ends of `huge` add up to 2^64, more than its type
// can hold, and half of that is 2^63.
TEST_F(ValuesTest, IntegersSpanTheirWholeRangeAndNeverWrap) {
  int wide = INT_MIN;
  uint32_t falling = 10;
  uint64_t huge = UINT64_MAX;
  const auto across = Animate(wide, INT_MAX);
  const auto overshooting = Animate(falling, 0);
  overshooting->ease = Ease::BackOut;
  Animate(huge, 1);

  StepSeconds(0.5);
  EXPECT_EQ(wide, 0);
  EXPECT_EQ(falling, 0u);
  EXPECT_EQ(huge, uint64_t{1} << 63);
  StepSeconds(0.5);
  EXPECT_EQ(wide, INT_MAX);
  EXPECT_EQ(huge, 1u);
}

TEST_F(ValuesTest, OptionsLeaveTheOtherPartsAlone) {
  Vector3 point;
  Animate(point, {9, 9, 9})->options = {AxisConstraint::Y, true};
  Color color = Color::red();
  Animate(color, Color::clear())->options.alphaOnly = true;
  Step();
  point.x = color.g = 1;
  StepSeconds(0.25 - kFrameSeconds);
  // Only y moves, and 9 / 4 = 2.25 is rounded to 2 by the second option; x and green keep what was
  // written from outside.
  EXPECT_EQ(point, (Vector3{1, 2, 0}));
  EXPECT_EQ(color, (Color{1, 1, 0, 0.75f}));
}

TEST_F(ValuesTest, MarginsAreNotSharedWithTheTween) {
  Ref<RectOffset> margins = New<RectOffset>();
  const Ref<RectOffset> original = margins;
  const auto tween = Animate(margins, New<RectOffset>(8, 0, 0, -8));
  Step();
  // The object is shared by reference, so the tween has to work from its own copy of the start;
  // otherwise this 100 would enter the result.
  original->left = 100;
  tween->GoTo(0.5f);
  EXPECT_EQ(margins->left, 4);
  EXPECT_EQ(margins->bottom, -4);
}

TEST_F(ValuesTest, TextIsTypedByWholeCharactersWithItsTagsClosed) {
  // Half of four characters is two, though each takes three bytes here. Tags do not count as
  // characters, and an open one is closed. Of the last text only the four digits differ, and two
  // have turned.
  for (const auto& [from, to, half] : {std::tuple{"", "日本語だ", "日本"},
                                       {"", "<b>bold</b>", "<b>bo</b>"},
                                       {"HP 1111", "HP 2222", "HP 2211"}}) {
    String text = from;
    const auto tween = Animate(text, to);
    tween->options.richText = true;
    tween->GoTo(0.5f);
    EXPECT_EQ(text.text(), half);
    tween->Complete();
    EXPECT_EQ(text.text(), to);
  }

  String code;
  const auto scrambled = Animate(code, "abcd");
  scrambled->options.scrambleMode = ScrambleMode::Numerals;
  scrambled->GoTo(0.5f);
  EXPECT_THAT(code.text(), testing::MatchesRegex("ab[0-9][0-9]"));
}

TEST_F(ValuesTest, ArraysAreVisitedEachInItsOwnTime) {
  Vector3 point;
  const ValueGetter<Vector3> get = [&] { return point; };
  const ValueSetter<Vector3> set = [&](Vector3 next) { point = next; };
  const auto ends = Array<Vector3>::Of({{2, 0, 0}, {2, 6, 0}});
  EXPECT_THROW(Tweens::ToEach(get, set, ends, Array<float>::Of({1})), ArgumentException);

  const auto tween = Tweens::ToEach(get, set, ends, Array<float>::Of({1, 3}));
  tween->GoTo(2.5f);
  // The second way takes 3 seconds from second 1, so 2.5 is half of it.
  EXPECT_EQ(point, (Vector3{2, 3, 0}));
  // One start for two ends no longer matches, and the next seek kills the tween.
  tween->startValue = Array<Vector3>::OfLength(1);
  tween->GoTo(3);
  EXPECT_FALSE(tween->isActive());
}

}  // namespace

}  // namespace kr::tweening
