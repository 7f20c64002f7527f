/*
 * Moves one transform with each kind of shortcut and compares where it stands, faces or how large
 * it is with values worked out by hand. The fixture makes a fresh `mover` for each test, and the
 * tweens run at linear ease either by frames or by seeking. Several tests change the transform or
 * the tween's options after creating it, which counts because a tween reads its start only when it
 * begins.
 */
#include <gmock/gmock.h>

#include "platform/engine/scene/game_object.h"
#include "platform/packages/tweening/paths/path_tweens.h"
#include "platform/packages/tweening/shortcuts/transform_shortcuts.h"
#include "tween_test_base.h"

namespace kr::tweening {

namespace {

using Shortcuts = TransformShortcuts;

// Compares by distance, as rotations and sampled curves carry rounding; tests that need an exact
// end use EXPECT_EQ instead.
MATCHER_P(IsNear, expected, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
  return Vector3::Distance(arg, expected) < 0.02f;
}

class TransformShortcutsTest : public TweenTest {
 protected:
  // The path begins at the mover's own position, so `points` holds only what comes after it.
  Ref<PathTween> Follow(PathType type, std::initializer_list<Vector3> points, float duration) {
    return Shortcuts::FollowPath(mover, Space::World,
                                 New<Path>(type, Array<Vector3>::Of(points), 20), duration);
  }

  const Ref<Transform> mover = GameObject::Create()->transform();
};

TEST_F(TransformShortcutsTest, RotatesTheWayItsModeSays) {
  // From 40 to 300 the short way is 100 degrees backwards, and half of it ends at -10, which reads
  // as 350. Full passes through (40 + 300) / 2 = 170, and AddWorld adds half of 300 to 40.
  for (const auto& [mode, halfway] : {std::pair{RotateMode::Shortest, 350.f},
                                      {RotateMode::Full, 170},
                                      {RotateMode::AddWorld, 190}}) {
    mover->setEulerAngles({0, 40, 0});
    const auto tween = Shortcuts::Rotate(mover, Space::World, {0, 300, 0}, 1, mode);
    tween->GoTo(0.5f);
    EXPECT_THAT(mover->eulerAngles(), IsNear(Vector3{0, halfway, 0}));
  }
}

TEST_F(TransformShortcutsTest, LooksAtAPointFromWhereItIsAtTheStart) {
  Shortcuts::LookAt(mover, {5, 9, 5}, 1, AxisConstraint::Y, {});
  // Moved after the tween was made: from here the point lies at (5, 9, 0), and without its height
  // that is straight to the right. From the old place it would be a diagonal.
  mover->setPosition({0, 0, 5});
  StepSeconds(1);
  EXPECT_THAT(mover->forward(), IsNear(Vector3::right()));
}

TEST_F(TransformShortcutsTest, PunchesAndShakesEndExactlyWhereTheyBegan) {
  const Vector3 home{0.1f, 0.2f, 0.3f};
  mover->setLocalPosition(home);
  Shortcuts::Shake(mover, Shortcuts::Aspect::Position, 1, {2, 1, 0});
  Shortcuts::Punch(mover, Shortcuts::Aspect::Scale, Vector3::one(), 1);
  StepSeconds(0.25);
  EXPECT_NE(mover->localPosition(), home);
  // The shake has no strength along z, so that part must not change by even a rounding error.
  EXPECT_EQ(mover->localPosition().z, home.z);
  EXPECT_NE(mover->localScale(), Vector3::one());
  StepSeconds(0.75);
  EXPECT_EQ(mover->localPosition(), home);
  EXPECT_EQ(mover->localScale(), Vector3::one());
}

TEST_F(TransformShortcutsTest, JumpsInArcs) {
  Shortcuts::Jump(mover, Space::World, {8, 4, 0}, 3, 2, 1);
  StepSeconds(0.25);
  // A quarter of the time is the top of the first of two jumps: the full height of 3 plus a
  // quarter of the rise of 4.
  EXPECT_EQ(mover->position(), (Vector3{2, 4, 0}));
  StepSeconds(0.75);
  EXPECT_EQ(mover->position(), (Vector3{8, 4, 0}));
}

// Tweens of the same property run side by side, so each must add its own change since the last
// step instead of writing an absolute value. The turns make 30 + 60 = 90 degrees.
TEST_F(TransformShortcutsTest, BlendedMovesAddUp) {
  Shortcuts::MoveBy(mover, Space::World, {4, 0, 0}, 1);
  Shortcuts::MoveBy(mover, Space::Self, {1, 2, 0}, 0.5f);
  Shortcuts::RotateBy(mover, Space::World, {0, 30, 0}, 1);
  Shortcuts::RotateBy(mover, Space::Self, {0, 60, 0}, 0.5f);
  StepSeconds(1);
  EXPECT_THAT(mover->position(), IsNear(Vector3{5, 2, 0}));
  EXPECT_THAT(mover->forward(), IsNear(Vector3::right()));
}

TEST_F(TransformShortcutsTest, FollowsAPathAtEvenSpeedFacingAhead) {
  // Closing the path adds a side of 5 to those of 3 and 4, so 12 seconds make one unit a second.
  // After 5 seconds the mover is 2 along the second side.
  const auto tween = Follow(PathType::Linear, {{3, 0, 0}, {3, 0, 4}}, 12);
  tween->options.closed = true;
  tween->options.orientation = Orientation::AlongPath;
  tween->loops = 2;
  tween->onWaypointChange = [this](int index) { events += std::to_string(index); };
  EXPECT_EQ(PathTweens::Length(tween), 12);

  StepSeconds(1);
  EXPECT_THAT(mover->forward(), IsNear(Vector3::right()));
  StepSeconds(4);
  EXPECT_THAT(mover->position(), IsNear(Vector3{3, 0, 2}));
  StepSeconds(11);
  // Waypoints are reached at 3, 7 and, in the second lap, 15 seconds; returning to the start at 12
  // is not told, and it has no index to go to either.
  EXPECT_EQ(events, "010");

  PathTweens::GoToWaypoint(tween, 1);
  EXPECT_THAT(mover->position(), IsNear(Vector3{3, 0, 4}));
  EXPECT_THROW(PathTweens::GoToWaypoint(tween, 2), Exception);
}

TEST_F(TransformShortcutsTest, CurvesPassThroughTheirWaypoints) {
  const auto smooth = Follow(PathType::CatmullRom, {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}}, 1);
  EXPECT_THAT(PathTweens::PointAt(smooth, 0.5f), IsNear(Vector3{2, 2, 0}));
  // The two straight lines between the points measure about 5.66 together, so a longer path shows
  // that it bends.
  EXPECT_GT(PathTweens::Length(smooth), 5.7f);
  smooth->Kill();

  // A Bezier segment takes three points: its end and then its two control points. Half way, x is
  // (3 * 4 + 4) / 8 = 2 and y is (3 * 4 + 3 * 4) / 8 = 3.
  const auto arch = Follow(PathType::CubicBezier, {{4, 0, 0}, {0, 4, 0}, {4, 4, 0}}, 1);
  arch->SwapEnds();
  EXPECT_EQ(mover->position(), (Vector3{4, 0, 0}));
  StepSeconds(0.5);
  EXPECT_THAT(mover->position(), IsNear(Vector3{2, 3, 0}));

  EXPECT_THROW(Follow(PathType::CubicBezier, {{1, 0, 0}}, 1), ArgumentException);
  EXPECT_THROW(Follow(PathType::Linear, {}, 1), ArgumentException);
}

}  // namespace

}  // namespace kr::tweening
