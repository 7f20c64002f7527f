/*
 * Evaluates small hand-made curves, gradients and rectangle margins and compares them with results
 * that can be worked out on paper. Keys are often given out of order or at a time already taken,
 * because lookups and returned indices depend on keys being sorted by time. Equality is tested
 * together with hash codes, since equal objects must hash alike.
 */
#include <gtest/gtest.h>

#include "base/exception.h"
#include "platform/engine/math/animation_curve.h"
#include "platform/engine/math/gradient.h"
#include "platform/engine/math/rect_offset.h"

namespace kr {

namespace {

TEST(AnimationCurveTest, InterpolatesAndWraps) {
  // The ease is 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1)->Evaluate(0.25f), 0.15625f);

  const Ref<AnimationCurve> line = AnimationCurve::Linear(1, 0, 3, 8);
  EXPECT_FLOAT_EQ(line->Evaluate(1.5f), 2);
  EXPECT_EQ(line->Evaluate(9), 8);
  line->postWrapMode = WrapMode::Loop;
  line->preWrapMode = WrapMode::PingPong;
  // The keys span times 1 to 3 with a slope of 4. Looped, 3.5 is 0.5 past the end and reads as
  // 1.5, giving 2; mirrored, -0.5 is 1.5 before the start and reads as 2.5, giving 6.
  EXPECT_FLOAT_EQ(line->Evaluate(3.5f), 2);
  EXPECT_FLOAT_EQ(line->Evaluate(-0.5f), 6);
}

TEST(AnimationCurveTest, EqualCurvesHaveTheSameKeysAndWrapModes) {
  const Ref<AnimationCurve> line = AnimationCurve::Linear(0, 0, 1, 1);
  const auto copy = New<AnimationCurve>();
  copy->CopyFrom(*line);
  EXPECT_TRUE(copy->Equals(line.get()));
  EXPECT_EQ(copy->GetHashCode(), line->GetHashCode());
  copy->postWrapMode = WrapMode::Loop;
  EXPECT_FALSE(copy->Equals(line.get()));
  EXPECT_FALSE(copy->Equals(nullptr));
  copy->ClearKeys();
  EXPECT_EQ(copy->length(), 0);
  EXPECT_EQ(line->length(), 2);
}

TEST(AnimationCurveTest, TangentsMakeStepsAndWeightsBendTime) {
  AnimationCurve curve({{0, 1, 0, Math::kInfinity}, {1, 5}});
  EXPECT_EQ(curve.Evaluate(0.9f), 1);

  // An out weight of 1 pulls the flat handle across the whole span, so the curve is still below 2
  // where an even ease from 1 to 5 would be at 3.
  curve.MoveKey(0, {0, 1, 0, 0, WeightedMode::Out, 0, 1});
  EXPECT_LT(curve.Evaluate(0.5f), 2);
}

TEST(AnimationCurveTest, KeepsOneKeyToEachTimeInOrder) {
  AnimationCurve curve({{2, 20}, {0, 0}});
  EXPECT_EQ(curve.AddSmoothKey(1, 10), 1);
  // 2.5 lies on the straight line of slope 10 through the three keys, so adding a key must smooth
  // its neighbours too; a flat tangent left on the first key would give about 1.09.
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
  // Colour is three quarters of the way from red at 0 to blue at 1, while alpha runs on its own
  // keys, from 1 at 0.5 to 0 at 1, and is halfway.
  EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.25f, 0, 0.75f, 0.5f}));
  EXPECT_EQ(gradient.Evaluate(-3), Color::red());
  gradient.mode = GradientMode::Fixed;
  // A fixed gradient takes the value of the next key, so everything after time 0 is already blue.
  EXPECT_EQ(gradient.Evaluate(0.25f), Color::blue());
}

TEST(GradientTest, EqualWhenModeAndEveryKeyAgree) {
  const auto red = [] { return New<Gradient>(Color::red(), Color::red()); };
  const struct {
    const char* change;
    std::function<void(Gradient&)> apply;
    bool equal;
  } cases[] = {
      {"nothing", [](Gradient&) {}, true},
      {"keys given again in another order",
       [](Gradient& g) {
         g.setColorKeys(Array<GradientColorKey>::Of({{Color::red(), 1}, {Color::red(), 0}}));
       },
       true},
      {"mode", [](Gradient& g) { g.mode = GradientMode::Fixed; }, false},
      {"a colour key's time",
       [](Gradient& g) {
         g.setColorKeys(Array<GradientColorKey>::Of({{Color::red(), 0}, {Color::red(), 0.5f}}));
       },
       false},
      {"an alpha",
       [](Gradient& g) {
         g.setAlphaKeys(Array<GradientAlphaKey>::Of({{1, 0}}));
       },
       false},
      {"no colour keys", [](Gradient& g) { g.setColorKeys({}); }, false},
  };
  const Ref<Gradient> original = red();
  for (const auto& c : cases) {
    const Ref<Gradient> changed = red();
    c.apply(*changed);
    EXPECT_EQ(original->Equals(changed.get()), c.equal) << c.change;
    EXPECT_EQ(changed->Equals(original.get()), c.equal) << c.change;
    if (c.equal) {
      EXPECT_EQ(original->GetHashCode(), changed->GetHashCode()) << c.change;
    }
  }
  EXPECT_FALSE(original->Equals(nullptr));
  EXPECT_FALSE(original->Equals(New<RectOffset>().get()));
}

TEST(RectOffsetTest, GrowsAndShrinksARectangleByItsMargins) {
  const struct {
    RectOffset offset;
    Rect rect, added, removed;
  } cases[] = {
      {{1, 2, 3, 4}, {10, 10, 20, 20}, {9, 7, 23, 27}, {11, 13, 17, 13}},
      {{0, 0, 0, 0}, {-5, 5, 1, 1}, {-5, 5, 1, 1}, {-5, 5, 1, 1}},
      {{-2, 0, 0, -1}, {0, 0, 4, 4}, {2, 0, 2, 3}, {-2, 0, 6, 5}},
  };
  // With margins 1, 2, 3 and 4, the first rectangle starts 1 further left and 3 higher, and its
  // size grows by 1 + 2 and 3 + 4, from 20 by 20 to 23 by 27.
  for (const auto& c : cases) {
    const std::string text = c.offset.ToString().value();
    EXPECT_EQ(c.offset.Add(c.rect), c.added) << text;
    EXPECT_EQ(c.offset.Remove(c.rect), c.removed) << text;
    EXPECT_EQ(c.offset.Remove(c.offset.Add(c.rect)), c.rect) << text;
  }
  EXPECT_EQ(RectOffset(1, 2, 3, 4).ToString(), "(left 1, right 2, top 3, bottom 4)");
}

}  // namespace

}  // namespace kr
