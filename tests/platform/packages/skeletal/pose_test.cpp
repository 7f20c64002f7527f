/*
 * Checks bone transforms, skins, attachments and vertex positions on small skeletons whose world
 * positions can be worked out by hand. After a local pose is changed, the world transform is
 * recomputed before positions are read, since they come from the world transform. Several tests
 * repeat their checks with the skeleton mirrored in x, where signs are easy to lose. The last two
 * cover arguments that do not fit their arrays and the release of a skeleton whose bones form a
 * ring.
 */
#include "platform/packages/skeletal/attachments/mesh_attachment.h"
#include "platform/packages/skeletal/attachments/point_attachment.h"
#include "platform/packages/skeletal/skeletal_test.h"

namespace kr::skeletal {
namespace {

class PoseTest : public SkeletalTest {};

// The root's world axes are (0, 2) and (3, 0): the turn by 90 degrees takes y to the negative x
// direction and the scale of -3 takes it back. The child's origin is then (1, 0) + (0, 2) = (1,
// 2).
constexpr char kPair[] = R"({"bones": [
  {"name": "root", "position": [1, 0], "rotation": 90, "scale": [2, -3]},
  {"name": "child", "parent": "root", "position": [1, 0]}]})";

// The hat is shown by its slot but exists only in the red and blue skins. Weights are shares, so
// equal ones for root and tip mean a half each.
constexpr char kDressed[] = R"({
  "bones": [{"name": "root"}, {"name": "tip", "parent": "root", "position": [4, 0]}],
  "slots": [{"name": "hat", "bone": "root", "shows": "hat"},
            {"name": "cape", "bone": "root", "shows": "cape"}],
  "skins": [
    {"name": "default", "attachments": [
      {"slot": "cape", "name": "cape", "kind": "Mesh", "points": [0, 0, 2, 1, 4, 0],
       "imagePoints": [0, 0, 0.5, 1, 1, 0], "triangles": [0, 1, 2],
       "weights": [{"root": 1}, {"root": 1, "tip": 1}, {"tip": 1}]}]},
    {"name": "red", "attachments": [{"slot": "hat", "name": "hat", "size": [2, 6]}]},
    {"name": "blue", "attachments": [{"slot": "hat", "name": "hat", "size": [4, 4]}]}]})";

TEST_F(PoseTest, EachTransformModeInheritsItsPart) {
  const struct {
    TransformMode mode;
    Vector2 xAxis;
    Vector2 yAxis;
  } cases[] = {
      {TransformMode::Everything, {0, 2}, {3, 0}},
      {TransformMode::PositionOnly, {1, 0}, {0, 1}},
      {TransformMode::WithoutRotation, {2, 0}, {0, 3}},
      {TransformMode::WithoutScale, {0, 1}, {1, 0}},
      {TransformMode::RotationOnly, {0, 1}, {-1, 0}},
      {TransformMode{99}, {0, 2}, {3, 0}},
  };
  const Ref<Skeleton> skeleton = Load(kPair);
  const Ref<Bone> child = skeleton->FindBone("child");
  for (const auto& [mode, xAxis, yAxis] : cases) {
    for (const float mirror : {1.f, -1.f}) {
      SCOPED_TRACE(static_cast<int>(mode) * mirror);
      child->data()->transformMode = mode;
      skeleton->scaleX = mirror;
      skeleton->RecomputeWorldTransform();
      EXPECT_THAT(child->world().origin(), IsAt(mirror, 2));
      EXPECT_THAT(child->world().xAxis(), IsAt(xAxis.x * mirror, xAxis.y));
      EXPECT_THAT(child->world().yAxis(), IsAt(yAxis.x * mirror, yAxis.y));
    }
  }
}

TEST_F(PoseTest, ConversionsAgreeWithTheWorldTransform) {
  const Ref<Skeleton> skeleton = Load(kPair);
  const Ref<Bone> child = skeleton->FindBone("child");
  child->local.shearX = 10;
  child->Update();
  // The shear of 10 degrees also turns the x axis, so the conversion has to allow for it for the
  // bone to end up at 30 degrees in the world.
  child->local.rotation = child->RotationToLocal(30);
  child->Update();
  EXPECT_NEAR(child->worldRotationX(), 30, 1e-3);
  EXPECT_NEAR(child->RotationToWorld(child->local.rotation), 30, 1e-3);

  Vector2 point;
  child->PositionToWorld(2, 5, point.x, point.y);
  // The same two floats are input and output, so both have to be read before either is written.
  child->PositionToLocal(point.x, point.y, point.x, point.y);
  EXPECT_THAT(point, IsAt(2, 5));

  child->RotateInWorld(15);
  // The turn has to reach the applied pose too: 30 + 15 = 45 must still hold once the bone has
  // adopted that pose.
  child->Adopt(child->applied);
  EXPECT_NEAR(child->worldRotationX(), 45, 1e-3);
}

TEST_F(PoseTest, APointFollowsItsBoneAndTurnsWithItsSkew) {
  const Ref<Skeleton> skeleton = New<Skeleton>(ReadSkeleton(R"({"bones": [
    {"name": "root", "position": [1, 0], "rotation": 90, "scale": [2, -3]},
    {"name": "child", "parent": "root", "position": [1, 0]}],
    "slots": [{"name": "gun", "bone": "child", "shows": "muzzle"}],
    "skins": [{"name": "default", "attachments": [
      {"slot": "gun", "name": "muzzle", "kind": "Point", "position": [2, 2], "rotation": 45}]}]})",
                                                            {}, 0.5f));
  const Ref<Slot> gun = skeleton->FindSlot("gun");
  const auto muzzle = Cast<PointAttachment>(gun->attachment());
  ASSERT_TRUE(muzzle);
  for (const float mirror : {1.f, -1.f}) {
    SCOPED_TRACE(mirror);
    skeleton->scaleX = mirror;
    skeleton->RecomputeWorldTransform();
    // The child's axes are (0, 2) and (3, 0), so 45 degrees leans towards the longer one.
    EXPECT_THAT(muzzle->WorldPosition(gun->bone()), IsAt(mirror * 3.5f, 3.f));
    const float rotation = std::atan2(2.f, 3.f) * Math::kRadToDeg;
    EXPECT_NEAR(muzzle->WorldRotation(gun->bone()), mirror > 0 ? rotation : 180 - rotation, 1e-3);
  }

  float x, y, width, height;
  Array<float> buffer;
  skeleton->ComputeBounds(x, y, width, height, buffer);
  // A point takes up no room, so a skeleton that shows nothing else has bounds without width.
  EXPECT_EQ(width, 0);
  EXPECT_THROW(muzzle->WorldPosition(nullptr), ArgumentException);
}

TEST_F(PoseTest, ASkeletonHangsOnAnothersBoneAndFollowsTheYAxis) {
  const Ref<Skeleton> horse = Load(kPair);
  const Ref<Skeleton> rider = Load(kDressed);
  rider->RecomputeWorldTransform(horse->rootBone());
  // The tip lies 4 along the horse root's x axis (0, 2), starting from its origin (1, 0).
  EXPECT_THAT(rider->FindBone("tip")->world().origin(), IsAt(1, 8));

  // The setting is static and so not tied to one skeleton. The horse is recomputed before the
  // rider, which builds on the horse's bone.
  Bone::setYDown(true);
  horse->RecomputeWorldTransform();
  rider->RecomputeWorldTransform(horse->rootBone());
  EXPECT_THAT(rider->FindBone("tip")->world().origin(), IsAt(1, -8));
}

TEST_F(PoseTest, ChangingTheSkinSwapsWhatIsShownButRevealsNothing) {
  const Ref<Skeleton> skeleton = Load(kDressed);
  const Ref<Slot> hat = skeleton->FindSlot("hat");
  EXPECT_FALSE(hat->attachment());

  // Going from no skin to a first one does show the hat that the slot asks for. The change to blue
  // then swaps it for the hat of the same name and starts its time again, while the cape from the
  // default skin stays.
  skeleton->ChangeSkin("red");
  skeleton->Update(2);
  EXPECT_EQ(hat->attachmentTime(), 2);
  skeleton->ChangeSkin("blue");
  EXPECT_EQ(hat->attachment(), skeleton->data()->FindSkin("blue")->FindAttachment(0, "hat"));
  EXPECT_EQ(hat->attachmentTime(), 0);
  EXPECT_TRUE(skeleton->FindSlot("cape")->attachment());

  // A slot emptied on purpose stays empty through a change of skin, although red has a hat for it.
  skeleton->ShowAttachment("hat", nullptr);
  skeleton->ChangeSkin("red");
  EXPECT_FALSE(hat->attachment());
  EXPECT_THROW(skeleton->ChangeSkin("green"), ArgumentException);
  EXPECT_THROW(skeleton->ShowAttachment("hat", "crown"), ArgumentException);
}

TEST_F(PoseTest, WeightedVerticesFollowTheirBonesAndGiveTheBounds) {
  const Ref<Skeleton> skeleton = Load(kDressed);
  skeleton->ChangeSkin("red");
  skeleton->FindBone("tip")->local.y = 4;
  skeleton->RecomputeWorldTransform();

  const Ref<Slot> cape = skeleton->FindSlot("cape");
  const auto output = Array<float>::OfLength(6);
  // Start and count are in floats, so 2 and 4 skip the first vertex and write the other two, from
  // position 1 and 3 apart; the places between keep their 0. The middle vertex averages (2, 1)
  // from the root with (2, 5) from the raised tip, which gives (2, 3).
  Cast<MeshAttachment>(cape->attachment())->WriteWorldVertices(cape, 2, 4, output, 1, 3);
  EXPECT_THAT(output.ToVector(), testing::ElementsAre(0, 2, 3, 0, 4, 4));

  float x, y, width, height;
  Array<float> buffer;
  skeleton->ComputeBounds(x, y, width, height, buffer);
  // The hat, 2 by 6 around the root, sets the lower left corner at (-1, -3), and the cape's last
  // vertex sets the upper right one at (4, 4).
  EXPECT_THAT((std::vector{x, y, width, height}), testing::ElementsAre(-1, -3, 5, 7));
  EXPECT_GE(buffer.length(), 8);
}

TEST_F(PoseTest, NumbersThatDoNotFitTheArraysAreRefused) {
  const Ref<Skeleton> skeleton = Load(kDressed);
  const Ref<Slot> cape = skeleton->FindSlot("cape");
  const auto mesh = Cast<MeshAttachment>(cape->attachment());
  const auto output = Array<float>::OfLength(64);
  // Each row is start, count, offset and stride, for a mesh of 6 floats and an output of 64. The
  // row with stride -2 would stay inside the output, at 8, 6 and 4, and is refused all the same;
  // the last stride would overflow when multiplied.
  const std::array<int, 4> ranges[] = {{-2, 2, 0, 2}, {4, 4, 0, 2},  {0, 6, 60, 2},
                                       {0, 6, -1, 2}, {0, 6, 8, -2}, {0, 6, 0, INT32_MAX}};
  for (const auto [start, count, offset, stride] : ranges) {
    EXPECT_THROW(mesh->WriteWorldVertices(cape, start, count, output, offset, stride), Exception);
  }

  cape->deform->Resize(2);
  EXPECT_THROW(mesh->WriteWorldVertices(cape, output), Exception);
  // An empty deform means none, so the next refusal is down to the bone index: the skeleton has
  // bones 0 and 1 only.
  cape->deform->Clear();
  mesh->boneIndices()[3] = 2;
  EXPECT_THROW(mesh->WriteWorldVertices(cape, output), Exception);
  mesh->vertexValues = Array<float>::OfLength(3);
  EXPECT_THROW(mesh->WriteWorldVertices(cape, output), Exception);
  EXPECT_THROW(mesh->setParentMesh(mesh), ArgumentException);
}

TEST_F(PoseTest, ASkeletonThatNobodyHoldsIsFreedEvenWithCyclesAmongItsBones) {
  Ref<Skeleton> skeleton = Load(kPair);
  const WeakRef<Bone> root = skeleton->rootBone();
  // Closes a ring in which root and child are each among the other's children. Rebuilding the
  // order and recomputing must still come to an end.
  skeleton->FindBone("child")->children->Add(root.Lock());
  skeleton->RebuildUpdateOrder();
  skeleton->RecomputeWorldTransform();

  // The weak reference keeps nothing alive, so a failing lock shows that the ring did not hold the
  // bones.
  skeleton = nullptr;
  EXPECT_FALSE(root.Lock());
}

}  // namespace
}  // namespace kr::skeletal
