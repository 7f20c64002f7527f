/*
 * Pins down the conventions of the vector, rotation, matrix and ray types with cases whose answers
 * can be followed by hand: handedness, the order of turns, the range of angles and the side on
 * which a ray hits. Rotations are compared through the vectors or angles they produce, within a
 * tolerance. Degenerate input has a defined result too, so callers need not test for it first.
 */
#include <gmock/gmock.h>

#include "platform/engine/math/bounds.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/plane.h"

namespace kr {

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A NaN in either vector fails the match, because a comparison with NaN is false.
MATCHER_P(IsNear, expected, "") {
  return Vector3::Distance(arg, expected) < 1e-3f;
}

TEST(RotationTest, IsLeftHandedAndTurnsAboutZThenXThenY) {
  EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::forward(), IsNear(Vector3::right()));
  EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Vector3::forward(), IsNear(Vector3::down()));
  // Z takes right to up, X takes up to forward and Y takes forward back to right. Turning about X
  // first would end at back instead.
  EXPECT_THAT(Quaternion::Euler(90, 90, 90) * Vector3::right(), IsNear(Vector3::right()));
}

TEST(RotationTest, EulerAnglesReadBack) {
  // Angles read back between 0 and 360. At a pitch of 90 or 270 the Y and Z turns share one axis,
  // so those cases put the whole turn in Y and leave Z at 0.
  for (const Vector3 angles :
       {Vector3{10, 20, 30}, {350, 200, 181}, {0, 180, 0}, {90, 40, 0}, {270, 40, 0}}) {
    EXPECT_THAT(Quaternion::Euler(angles).eulerAngles(), IsNear(angles));
  }
}

TEST(RotationTest, FacesEveryDirection) {
  // Up runs along the usual up direction, back has no single shortest turn from forward, and
  // forward needs no turn at all; each is a case where a plain cross product vanishes.
  for (const Vector3 to : {Vector3{1, 2, 3}, Vector3::up(), Vector3::back(), Vector3::forward()}) {
    EXPECT_THAT(Quaternion::LookRotation(to) * Vector3::forward(), IsNear(to.normalized()));
    EXPECT_THAT(Quaternion::FromToRotation(Vector3::forward(), to) * Vector3::forward(),
                IsNear(to.normalized()));
  }
}

TEST(RotationTest, BlendsTheShortWayRound) {
  const Quaternion from = Quaternion::Euler(0, 340, 0);
  const Quaternion to = Quaternion::Euler(0, 40, 0);
  EXPECT_NEAR(Quaternion::Angle(from, to), 60, 1e-3);
  EXPECT_THAT(Quaternion::Slerp(from, to, 0.5f).eulerAngles(), IsNear(Vector3{0, 10, 0}));
  EXPECT_THAT(Quaternion::RotateTowards(from, to, 5).eulerAngles(), IsNear(Vector3{0, 345, 0}));
}

TEST(RotationTest, UnclampedBlendsGoPastTheirEndsTheShortWayRound) {
  const Quaternion from = Quaternion::Euler(0, 340, 0);
  const Quaternion to = Quaternion::Euler(0, 40, 0);
  const struct {
    float t;
    Vector3 angles;
  } cases[] = {{0, {0, 340, 0}}, {0.5f, {0, 10, 0}}, {1, {0, 40, 0}}, {1.5f, {0, 66.3736f, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_THAT(Quaternion::LerpUnclamped(from, to, c.t).eulerAngles(), IsNear(c.angles));
  }
  EXPECT_EQ(Quaternion::Lerp(from, to, 3), Quaternion::LerpUnclamped(from, to, 1));
}

TEST(ShapeTest, RayEqualityHoldsForItsOwnValuesAndAgreesWithTheHash) {
  const Ray ray{{1, 2, 3}, Vector3::up()};
  // Equality here differs from the float operator in that NaN equals NaN. The two zeros are equal
  // as well, so the hash must not be taken from their raw bits.
  const struct {
    Ray left, right;
    bool equal;
  } cases[] = {
      {ray, ray, true},
      {{{0, 0, 0}, Vector3::up()}, {{-0.0f, 0, 0}, Vector3::up()}, true},
      {{{kNaN, 0, 0}, Vector3::up()}, {{kNaN, 0, 0}, Vector3::up()}, true},
      {ray, {{1, 2, 3}, Vector3::down()}, false},
      {ray, {{1, 2, 4}, Vector3::up()}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.left.Equals(c.right), c.equal);
    if (c.equal) {
      EXPECT_EQ(c.left.HashCode(), c.right.HashCode());
    }
  }
  EXPECT_NE(ray.HashCode(), Ray({{3, 2, 1}, Vector3::up()}).HashCode());
}

TEST(MatrixTest, ScalesRotatesMovesAndComesApartAgain) {
  const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 3, 4});
  // The point is scaled to (0, 0, 4), turned to (4, 0, 0) and then moved to (5, 2, 3).
  EXPECT_THAT(m.MultiplyPoint({0, 0, 1}), IsNear(Vector3{5, 2, 3}));
  EXPECT_THAT(m.inverse().MultiplyPoint({5, 2, 3}), IsNear(Vector3{0, 0, 1}));
  EXPECT_THAT(m.lossyScale(), IsNear(Vector3{2, 3, 4}));
  EXPECT_THAT(m.rotation().eulerAngles(), IsNear(Vector3{0, 90, 0}));
  EXPECT_THAT(Matrix4x4::Perspective(90, 2, 1, 10).MultiplyPoint({2, 1, -1}),
              IsNear(Vector3{1, 1, -1}));
}

TEST(ShapeTest, RaysMeetWhatLiesAhead) {
  const Ray down{{0, 5, 0}, Vector3::down()};
  float enter = 0;
  EXPECT_TRUE(Plane::FromNormalAndPoint(Vector3::up(), {0, 2, 0}).Raycast(down, enter));
  EXPECT_EQ(enter, 3);
  EXPECT_FALSE(Plane::FromNormalAndPoint(Vector3::up(), {0, 7, 0}).Raycast(down, enter));
  EXPECT_TRUE((Bounds{{}, Vector3::one()}.IntersectRay(down)));
  EXPECT_FALSE((Bounds{{3, 0, 0}, Vector3::one()}.IntersectRay(down)));
  EXPECT_FALSE((Bounds{{0, 9, 0}, Vector3::one()}.IntersectRay(down)));
}

TEST(MathTest, DegenerateInputHasAResult) {
  for (const Vector3 bad : {Vector3::zero(), Vector3{kNaN, 0, 0}}) {
    EXPECT_EQ(bad.normalized(), Vector3::zero());
    EXPECT_EQ(Quaternion::LookRotation(bad), Quaternion::identity());
    EXPECT_EQ(Quaternion::AngleAxis(30, bad), Quaternion::identity());
    EXPECT_EQ(Matrix4x4::Scale(bad).inverse(), Matrix4x4::zero());
  }
  EXPECT_EQ(Math::Repeat(3, 0), 0);
  EXPECT_EQ(Math::RoundToInt(kNaN), 0);
  EXPECT_EQ(Math::RoundToInt(2.5f), 2);
  // NaN becomes 0, 2 and -1 are clamped to the ends of the range, and 0.5 gives 127.5, which
  // rounds to 128.
  EXPECT_EQ(Color32::From({kNaN, 2, -1, 0.5f}), (Color32{0, 255, 0, 128}));
}

}  // namespace

}  // namespace kr
