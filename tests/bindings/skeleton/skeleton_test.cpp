/*
 * Counts the registered skeletal types and calls in C++, and leaves the other checks mainly to C#
 * methods of SkeletonTests. Where a method needs something from the host, it is made here and
 * passed as an argument: a puppet asset, a skeleton created from one, or a skeleton read from
 * inline text.
 */
#include "platform/packages/skeletal/pose/skeleton.h"
#include "bindings/registry/auto_static_code_register.h"
#include "bindings/support/script_test.h"
#include "bridge/mono_env.h"
#include "platform/packages/skeletal/loading/skeleton_reader.h"
#include "platform/packages/skeletal/puppet.h"

namespace kr::skeletal {
namespace {

class SkeletonScriptTest : public ScriptTest {};

TEST_F(SkeletonScriptTest, EveryTypeAndCallIsRegistered) {
  int types = 0;
  size_t calls = 0;
  for (const Row& row : InstallBindings().all()) {
    if (row.group != Group::Skeleton) continue;
    ++types;
    calls += AutoStaticCodeRegister::CallNames(row).size();
  }
  // Both counts are exact, so a type or call added to the group or taken from it has to change
  // them here too.
  EXPECT_EQ(types, 67);
  EXPECT_EQ(calls, 1920);
}

TEST_F(SkeletonScriptTest, AnArmThatAScriptBuiltReachesItsTarget) {
  Run("SkeletonTests.ReachForATarget");
}

TEST_F(SkeletonScriptTest, TwoAnimationsMixAndReportInOrder) {
  Run("SkeletonTests.MixTwoAnimations", NewPuppetAsset());
}

TEST_F(SkeletonScriptTest, ListsLayTheirStorageOpenAndSurviveIt) {
  Run("SkeletonTests.AbuseAList");
}

TEST_F(SkeletonScriptTest, TheBoundsBufferIsReusedAndSurvivesAFailure) {
  Run("SkeletonTests.ComputeBounds", NewPuppetAsset());
}

TEST_F(SkeletonScriptTest, ScriptsTakePartInMakingTheMesh) {
  Run("SkeletonTests.ShapeTheMesh", NewPuppetAsset());
}

TEST_F(SkeletonScriptTest, AnAttachmentOfAKindWithoutItsOwnClassArrivesAsAnAttachment) {
  Run("SkeletonTests.ReadAPoint", New<Skeleton>(ReadSkeleton(R"({
    "bones": [{"name": "root"}], "slots": [{"name": "gun", "bone": "root", "shows": "muzzle"}],
    "skins": [{"name": "default", "attachments": [
      {"slot": "gun", "name": "muzzle", "kind": "Point", "position": [1, 2]}]}]})")));
}

TEST_F(SkeletonScriptTest, ABoneKeepsItsSkeletonForAsLongAsAScriptKeepsTheBone) {
  Ref<Skeleton> skeleton = NewPuppetAsset()->CreateSkeleton(nullptr, false, false);
  // Watches without owning, so that the checks below see only what other references keep alive.
  const WeakRef<Skeleton> watched = skeleton;
  Run("SkeletonTests.Keep", skeleton->FindBone("arm"));
  // The script was handed the bone alone. With the host's own reference gone, the skeleton can
  // live on only through what the script side holds.
  skeleton = nullptr;
  EXPECT_TRUE(watched.Lock());
  Run("SkeletonTests.UseWhatWasKept");

  // The skeleton has to outlive the second script call, and goes only once the pool lets go of its
  // references.
  KR_MonoEnv::pool().Clear();
  EXPECT_FALSE(watched.Lock());
}

TEST_F(SkeletonScriptTest, AttachmentsWriteTheirVerticesWhereTheirBonesAre) {
  Run("SkeletonTests.AttachmentsWriteWhereTheirBonesAre",
      NewPuppetAsset()->CreateSkeleton(nullptr, false, false));
}

TEST_F(SkeletonScriptTest, ASlotTimesItsAttachmentAndDropsTheDeformOfAnother) {
  Run("SkeletonTests.SlotsTimeAndDeformTheirAttachments",
      NewPuppetAsset()->CreateSkeleton(nullptr, false, false));
}

TEST_F(SkeletonScriptTest, PathConstraintsFollowTheirDataAndCopiesStandApart) {
  // Read as pairs, the path's numbers are seven points that run from (0, 0) to (3, 0) and then up
  // to (3, 3). The two bones of length 2 make a chain of 4, longer than the first run of 3 and
  // shorter than both together, 6.
  Run("SkeletonTests.PathConstraintsFollowTheirData", New<Skeleton>(ReadSkeleton(R"({
    "bones": [{"name": "root"}, {"name": "first", "parent": "root", "length": 2},
              {"name": "second", "parent": "first", "length": 2}],
    "slots": [{"name": "rails", "bone": "root", "shows": "corner"}],
    "skins": [{"name": "default", "attachments": [{"slot": "rails", "name": "corner",
      "kind": "Path", "points": [0, 0, 1, 0, 2, 0, 3, 0, 3, 1, 3, 2, 3, 3]}]}],
    "constraints": [{"name": "ride", "kind": "Path", "moves": ["first", "second"],
                     "target": "rails"}]})")));
}

TEST_F(SkeletonScriptTest, AUISkeletonPosesAndTellsScriptsOfIt) {
  Run("SkeletonTests.AUISkeletonDrawsAndTellsOfItsPose", NewPuppetAsset());
}

TEST_F(SkeletonScriptTest, AtlasRecordsCopyAndShareWhatTheyHold) {
  Run("SkeletonTests.AtlasRecordsCopyAndShare", NewPuppetAsset());
}

}  // namespace
}  // namespace kr::skeletal
