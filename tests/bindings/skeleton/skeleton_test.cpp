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
  const WeakRef<Skeleton> watched = skeleton;
  Run("SkeletonTests.Keep", skeleton->FindBone("arm"));
  skeleton = nullptr;
  EXPECT_TRUE(watched.Lock());
  Run("SkeletonTests.UseWhatWasKept");

  KR_MonoEnv::pool().Clear();
  EXPECT_FALSE(watched.Lock());
}

}  // namespace
}  // namespace kr::skeletal
