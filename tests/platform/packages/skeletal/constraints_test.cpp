/*
 * Checks the inverse kinematics, transform and path constraints of a skeleton against positions
 * that can be worked out by hand. The tests load one of two small rigs, change settings or poses,
 * recompute the world transforms and compare where bones end up. Recomputing is needed after each
 * change, since the checks read the results of the last solve.
 */
#include "platform/packages/skeletal/skeletal_test.h"

namespace kr::skeletal {
namespace {

class ConstraintTest : public SkeletalTest {};

// The arm's bones are 3 and 4 long and the goal at (3, 4) is 5 away, a right-angled triangle. The
// solved elbow therefore bends by 90 degrees, with the upper bone flat along x and the hand
// straight above its tip.
constexpr char kArm[] = R"({
  "bones": [{"name": "root"},
            {"name": "upper", "parent": "root", "length": 3},
            {"name": "lower", "parent": "upper", "position": [3, 0], "length": 4},
            {"name": "hand", "parent": "lower", "position": [4, 0]},
            {"name": "goal", "parent": "root", "position": [3, 4]},
            {"name": "ring", "parent": "root", "rotation": 10}],
  "constraints": [
    {"name": "reach", "kind": "Ik", "moves": ["upper", "lower"], "target": "goal"},
    {"name": "wear", "kind": "Transform", "moves": ["ring"], "target": "hand",
     "offset": {"position": [1, 0]}}]})";

// The path runs 3 units right to (3, 0) and then 3 units up to (3, 3). The control points are
// evenly spaced on straight lines, so a distance along its length of 6 converts directly to a
// point: 4.5 is (3, 1.5).
constexpr char kTrain[] = R"({
  "bones": [{"name": "root"}, {"name": "first", "parent": "root", "length": 2},
            {"name": "second", "parent": "first", "length": 2}],
  "slots": [{"name": "rails", "bone": "root", "shows": "corner"}],
  "skins": [{"name": "default", "attachments": [{"slot": "rails", "name": "corner", "kind": "Path",
    "points": [0, 0, 1, 0, 2, 0, 3, 0, 3, 1, 3, 2, 3, 3]}]}],
  "constraints": [{"name": "ride", "kind": "Path", "moves": ["first", "second"],
                   "target": "rails"}]})";

TEST_F(ConstraintTest, TwoBonesReachTheirTargetHoweverTheyAreScaled) {
  const std::function<void(Skeleton&)> variations[] = {
      [](Skeleton&) {},
      [](Skeleton& arm) { arm.ikConstraints[0]->settings.bendDirection = -1; },
      [](Skeleton& arm) { arm.scaleX = -2; },
      [](Skeleton& arm) { arm.FindBone("upper")->local = {.scaleX = 1.2f, .scaleY = 0.7f}; },
      [](Skeleton& arm) { arm.FindBone("upper")->local = {.scaleX = -1, .shearY = 20}; },
      [](Skeleton& arm) { arm.FindBone("lower")->local = {2, 1, 50, -1, 1, 15}; },
      [](Skeleton& arm) {
        arm.FindBone("lower")->data()->transformMode = TransformMode::PositionOnly;
        arm.FindBone("goal")->local.x = -2;
      },
  };
  for (const auto& vary : variations) {
    SCOPED_TRACE(&vary - variations);
    // A variation may alter a bone's data as well as its pose, so the arm is loaded anew for each.
    const Ref<Skeleton> arm = Load(kArm);
    vary(*arm);
    arm->RecomputeWorldTransform();
    const Affine& goal = arm->FindBone("goal")->world();
    EXPECT_THAT(arm->FindBone("hand")->world().origin(), IsAt(goal.x, goal.y));
  }
}

TEST_F(ConstraintTest, IkBendsMixesAndStretchesAsTold) {
  const Ref<Skeleton> arm = Load(kArm);
  const Ref<Bone> lower = arm->FindBone("lower");
  IkSettings& settings = arm->FindIkConstraint("reach")->settings;
  EXPECT_NEAR(lower->applied.rotation, 90, 1e-2);
  // The solver writes the applied pose and leaves the local one as it was set, so a later solve
  // starts from the same input.
  EXPECT_EQ(lower->local.rotation, 0);

  settings = {.mix = 0.5f, .bendDirection = -1};
  arm->RecomputeWorldTransform();
  // The bend of -90 degrees is mixed in by half, from 0 to -45.
  EXPECT_NEAR(lower->applied.rotation, -45, 1e-2);

  // The goal is now 14 away while the arm reaches 3 + 4 = 7. Without stretching the tip stops at 7
  // in the goal's direction; with it the arm doubles in length.
  arm->FindBone("goal")->local = {.x = 0, .y = 14};
  for (const bool stretch : {false, true}) {
    settings = {.stretch = stretch};
    arm->RecomputeWorldTransform();
    EXPECT_THAT(TipOf(lower), IsAt(0, stretch ? 14 : 7));
  }

  const Ref<Bone> upper = arm->FindBone("upper");
  arm->ResetToSetup();
  upper->Update();
  // Solves a single bone directly, outside the update order, so its world transform has to be
  // current beforehand. The bone is 3 long and the target 1.5 away, which halves its scale, here
  // on the Y axis too.
  IkConstraint::Solve(upper, 0, -1.5f, true, false, true, 1);
  EXPECT_THAT(TipOf(upper), IsAt(0, -1.5f));
  EXPECT_NEAR(upper->worldScaleY(), 0.5f, 1e-4);
}

TEST_F(ConstraintTest, ATransformConstraintSeesTheWorkOfThoseBeforeIt) {
  const Ref<Skeleton> arm = Load(kArm);
  const Ref<Bone> ring = arm->FindBone("ring");
  const Ref<TransformConstraint> wear = arm->FindTransformConstraint("wear");
  // The offset (1, 0) is turned by the hand's 90 degrees into (0, 1), which moves the ring from
  // the hand at (3, 4) to (3, 5).
  EXPECT_THAT(ring->world().origin(), IsAt(3, 5));
  EXPECT_NEAR(ring->applied.rotation, 90, 1e-2);

  wear->data()->relative = true;
  wear->settings.rotateMix = 0.5f;
  arm->RecomputeWorldTransform();
  // Relative mixing adds to the ring's own rotation: 10 + 0.5 * 90 = 55.
  EXPECT_NEAR(ring->worldRotationX(), 55, 1e-2);

  wear->data()->order = -1;
  // A changed order takes effect once the update order is rebuilt. The ring now follows the hand
  // before the arm is solved, when it lies flat at 3 + 4 = 7, and the offset makes that 8.
  arm->RebuildUpdateOrder();
  arm->RecomputeWorldTransform();
  EXPECT_THAT(ring->world().origin(), IsAt(8, 0));

  wear->data()->local = true;
  arm->RecomputeWorldTransform();
  // In local space the hand is at (4, 0) from its parent, plus the offset of 1.
  EXPECT_THAT(ring->world().origin(), IsAt(5, 0));

  wear->target = nullptr;
  EXPECT_THROW(arm->RecomputeWorldTransform(), NullReferenceException);
}

TEST_F(ConstraintTest, BonesLineUpAlongAPath) {
  // Settings are the position and the spacing. In the first case the first bone starts at 2 and
  // its tip lies 2 further along the tangent, at (4, 0), off the path; the second starts at 2 + 2
  // + 0.5 = 4.5. The fourth case runs past both ends, where the path goes on straight: -1 + 9 = 8
  // is 2 beyond the end, at (3, 5). The last uses undefined modes, and the second bone still lands
  // one bone length along.
  const struct {
    PositionMode positionMode;
    SpacingMode spacingMode;
    RotateMode rotateMode;
    PathSettings settings;
    Vector2 firstTip;
    Vector2 second;
  } cases[] = {
      {PositionMode::Fixed, SpacingMode::Length, RotateMode::Tangent, {2, 0.5f}, {4, 0}, {3, 1.5f}},
      {PositionMode::Percent,
       SpacingMode::Fixed,
       RotateMode::Chain,
       {1 / 3.f, 2},
       {3.414f, 1.414f},
       {3, 1}},
      {PositionMode::Fixed,
       SpacingMode::Percent,
       RotateMode::ChainWithScale,
       {0, 1},
       {3, 3},
       {3, 3}},
      {PositionMode::Fixed, SpacingMode::Fixed, RotateMode::Tangent, {-1, 9}, {1, 0}, {3, 5}},
      {PositionMode{7}, SpacingMode{7}, RotateMode{7}, {0, 0}, {2, 0}, {2, 0}},
  };
  const Ref<Skeleton> train = Load(kTrain);
  const Ref<PathConstraint> ride = train->FindPathConstraint("ride");
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    // One skeleton serves all cases, so each sets all three modes and the settings, leaving
    // nothing over from the case before.
    ride->data()->positionMode = each.positionMode;
    ride->data()->spacingMode = each.spacingMode;
    ride->data()->rotateMode = each.rotateMode;
    ride->settings = each.settings;
    train->RecomputeWorldTransform();
    EXPECT_THAT(TipOf(train->FindBone("first")), IsAt(each.firstTip.x, each.firstTip.y));
    EXPECT_THAT(train->FindBone("second")->world().origin(), IsAt(each.second.x, each.second.y));
  }
}

}  // namespace
}  // namespace kr::skeletal
