#include <gtest/gtest.h>

#include "base/exception.h"
#include "platform/engine/math/animation_curve.h"
#include "platform/engine/math/gradient.h"

namespace kr {

namespace {

TEST(AnimationCurveTest, InterpolatesAndWraps) {
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1)->Evaluate(0.25f), 0.15625f);

  const Ref<AnimationCurve> line = AnimationCurve::Linear(1, 0, 3, 8);
  EXPECT_FLOAT_EQ(line->Evaluate(1.5f), 2);
  EXPECT_EQ(line->Evaluate(9), 8);
  line->postWrapMode = WrapMode::Loop;
  line->preWrapMode = WrapMode::PingPong;
  EXPECT_FLOAT_EQ(line->Evaluate(3.5f), 2);
  EXPECT_FLOAT_EQ(line->Evaluate(-0.5f), 6);
}

TEST(AnimationCurveTest, TangentsMakeStepsAndWeightsBendTime) {
  AnimationCurve curve({{0, 1, 0, Math::kInfinity}, {1, 5}});
  EXPECT_EQ(curve.Evaluate(0.9f), 1);

  curve.MoveKey(0, {0, 1, 0, 0, WeightedMode::Out, 0, 1});
  EXPECT_LT(curve.Evaluate(0.5f), 2);
}

TEST(AnimationCurveTest, KeepsOneKeyToEachTimeInOrder) {
  AnimationCurve curve({{2, 20}, {0, 0}});
  EXPECT_EQ(curve.AddSmoothKey(1, 10), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 2.5f);
  EXPECT_EQ(curve.AddKey({1, 99}), -1);
  EXPECT_EQ(curve.MoveKey(0, {2, 99}), -1);
  EXPECT_EQ(curve.MoveKey(0, {3, 30}), 2);
  EXPECT_EQ(curve.length(), 3);
  EXPECT_THROW(curve.RemoveKey(3), Exception);
}

TEST(GradientTest, BlendsOrHoldsColourAndAlphaApart) {
  Gradient gradient;
  gradient.SetKeys(Array<GradientColorKey>::Of({{Color::blue(), 1}, {Color::red(), 0}}),
                   Array<GradientAlphaKey>::Of({{1, 0.5f}, {0, 1}}));
  EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.25f, 0, 0.75f, 0.5f}));
  EXPECT_EQ(gradient.Evaluate(-3), Color::red());
  gradient.mode = GradientMode::Fixed;
  EXPECT_EQ(gradient.Evaluate(0.25f), Color::blue());
}

}  // namespace

}  // namespace kr
