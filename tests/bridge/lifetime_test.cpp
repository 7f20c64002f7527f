/*
 * Runs script cases through the bridge and checks from the host side when proxies, handles and
 * delegates are let go, and what a restart or a cleanup leaves behind. Most tests read
 * Animal::alive, which the constructor raises and the destructor lowers, so a handle that still
 * holds its object shows up as a live animal. A collection by the scripts alone frees nothing on
 * the host: the release waits for the next KR_MonoEnv::Tick. Delegates follow the same rule,
 * counted by the entries of the delegate manager.
 */
#include <thread>

#include "bridge/delegate_manager.h"
#include "bridge/mono_dll.h"
#include "bridge_test.h"
#include "support/scratch_folder.h"

namespace kr {
namespace {

using zoo::Animal;

/// The collector reads the stack conservatively, so a stale word may keep the odd proxy alive.
constexpr int kStragglers = 10;

int PinnedDelegates() {
  return KR_MonoEnv::delegateManager().size();
}

TEST_F(BridgeTest, DroppedProxiesAreFreedAtATickAndLiveOnesNever) {
  Run("LifetimeCases.Breed", {BoxValue(2000), /*keepEvery=*/BoxValue(10)});
  Run("LifetimeCases.Collect");
  // The scripts have collected, yet nothing is freed, since handles are given up only at the tick.
  EXPECT_EQ(Animal::alive, 2000);

  KR_MonoEnv::Tick();
  // Keeping every tenth of 2000 leaves 200, plus what a stale stack word may hold.
  EXPECT_LE(Animal::alive, 200 + kStragglers);
  Run("LifetimeCases.Breed", {BoxValue(2000), BoxValue(0)});  // These take over the freed handles.
  Collect();
  Run("LifetimeCases.CheckTheKept");
}

TEST_F(BridgeTest, AnObjectThatCrossesAgainBeforeTheTickKeepsItsHandle) {
  std::vector<Ref<Animal>> animals;
  for (int i = 0; i < 100; ++i) {
    animals.push_back(New<Animal>(i));
    KR_MonoHelper::GetMonoObjectPtr(animals.back().get(), false);
  }
  // The old proxies may be dead now, but no tick has worked off their release, so the Keep calls
  // send the same objects across while that release is pending.
  Run("LifetimeCases.Collect");
  for (const auto& animal : animals) Run("LifetimeCases.Keep", {animal});
  // From here only the scripts hold the animals, so a count of 100 shows that the pending releases
  // did not take the handles along.
  animals.clear();

  Collect();
  EXPECT_EQ(Animal::alive, 100);
  Run("LifetimeCases.CheckTheKept");
}

TEST_F(BridgeTest, AViewOrAFinaliserKeepsTheHandleToo) {
  Run("LifetimeCases.KeepOnlyIndirectly", {BoxValue(50)});
  Collect();
  // Fifty asked for must leave 100, two for each, and a second round would expose a release that
  // was merely late.
  Collect();
  EXPECT_EQ(Animal::alive, 100);
}

TEST_F(BridgeTest, ManyNewProxiesPromptACollection) {
  for (int frame = 0; frame < 40; ++frame) {
    // The handle is the only owner once the statement ends. In all 40,000 animals are made and no
    // collection is asked for, so staying below 10,000 means that the bridge started one.
    for (int i = 0; i < 1000; ++i) KR_MonoHelper::GetMonoObjectPtr(New<Animal>().get(), false);
    KR_MonoEnv::Tick();
  }
  EXPECT_LT(Animal::alive, 10'000);
}

TEST_F(BridgeTest, ADelegateKeepsItsIdentityAcrossCollections) {
  auto first = Get<Action<>>("DelegateCases.Counting", {BoxValue(0)});
  Collect();
  EXPECT_EQ(Get<Action<>>("DelegateCases.Counting", {BoxValue(0)}).object(), first.object());
  EXPECT_NE(Get<Action<>>("DelegateCases.Counting", {BoxValue(1)}).object(), first.object());

  // Made again before the tick: the older release must leave the newer entry alone.
  first = nullptr;
  const auto second = Get<Action<>>("DelegateCases.Counting", {BoxValue(0)});
  Collect();
  Collect();
  // The entry of second is the only one left: the delegate for argument 1 was a temporary, and its
  // release has been worked off too.
  EXPECT_EQ(PinnedDelegates(), 1);
  EXPECT_EQ(Get<Action<>>("DelegateCases.Counting", {BoxValue(0)}).object(), second.object());
  second();
  EXPECT_EQ(Get<int>("DelegateCases.Count", {BoxValue(0)}), 1);
}

TEST_F(BridgeTest, DroppedDelegatesAreUnpinnedAtATick) {
  std::vector<Action<>> held;
  for (int i = 0; i < 100; ++i) held.push_back(Get<Action<>>("DelegateCases.HoldingAnAnimal"));
  Collect();
  EXPECT_EQ(Animal::alive, 100);

  // The last references go on another thread, which must not unpin anything itself: the entries
  // stay until the tick.
  std::thread([&] { held.clear(); }).join();
  EXPECT_EQ(PinnedDelegates(), 100);
  KR_MonoEnv::Tick();
  EXPECT_EQ(PinnedDelegates(), 0);
  // Only with the pins gone can a collection reach the animals that the delegates held.
  Collect();
  EXPECT_LE(Animal::alive, kStragglers);
}

TEST_F(BridgeTest, AReloadRunsTheChangedAssemblyAndSilencesOldDelegates) {
  EXPECT_EQ(Get<int>("LifetimeCases.Version"), 1);
  Run("LifetimeCases.Breed", {BoxValue(10), BoxValue(1)});
  auto old = Get<Func<int, int>>("DelegateCases.Doubler");
  EXPECT_EQ(old(4), 8);
  const int64_t oldId = KR_MonoEnv::scriptEnvId();

  Restart(KR_ASSEMBLIES "/updated");
  EXPECT_GT(KR_MonoEnv::scriptEnvId(), oldId);
  EXPECT_EQ(Get<int>("LifetimeCases.Version"), 2);
  EXPECT_EQ(Animal::alive, 0);
  // The delegate can still be called after its environment is gone, but gives the default 0
  // instead of 8.
  EXPECT_EQ(old(4), 0);

  const auto fresh = Get<Func<int, int>>("DelegateCases.Doubler");
  // This release belongs to the earlier environment and is worked off in the new one, where it
  // must leave fresh alone.
  old = nullptr;
  Collect();
  EXPECT_EQ(fresh(4), 8);
  Run("ValueCases.ObjectsKeepTheirProxy");
}

// The host looked for the class before the scripts loaded its assembly themselves.
// However the scripts load an assembly, by name or from its bytes.
TEST_F(BridgeTest, AClassInAnAssemblyThatTheScriptsLoadIsFound) {
  // Makes a new Cub at each call, so the answer cannot come from the proxy of an earlier one.
  const auto classOfACub = [] {
    return KR_MonoDLL::GetMonoObjClassName(
        KR_MonoHelper::GetMonoObjectPtr(New<zoo::Cub>().get(), false));
  };
  for (const char* load : {"LifetimeCases.LoadLateZoo", "LifetimeCases.LoadLateZooFromBytes"}) {
    // Drops the assembly loaded in the previous turn, so that each way of loading starts from the
    // fallback to the base class.
    Restart();
    EXPECT_EQ(classOfACub(), "Animal") << load;
    Run(load, {BoxValue(String(KR_ASSEMBLIES "/LateZoo.dll"))});
    EXPECT_EQ(classOfACub(), "Cub") << load;
  }
}

TEST_F(BridgeTest, TheDomainIsNotUnloadedUnderAScript) {
  Run("LifetimeCases.Unload");
  ExpectErrors({"while a script is running"});
  EXPECT_EQ(Get<int>("LifetimeCases.Version"), 1);
}

TEST_F(BridgeTest, ADamagedAssemblyIsReported) {
  const ScratchFolder downloads;
  downloads.Write("BridgeScripts.dll", "MZ and then nothing of use");
  Restart(downloads.path());
  EXPECT_EQ(Run("LifetimeCases.Version"), nullptr);
  EXPECT_TRUE(log.Contains("BridgeScripts is damaged"));
  EXPECT_TRUE(log.Contains("Can't load assembly BridgeScripts"));
  log.Clear();

  Restart();
  EXPECT_EQ(Get<int>("LifetimeCases.Version"), 1);
}

TEST_F(BridgeTest, AfterCleanupCallsDoNothing) {
  log.Clear();
  KR_MonoEnv::Cleanup(false);
  KR_MonoEnv::Cleanup(false);
  EXPECT_EQ(log.Count("Cleanup Over"), 2);
  EXPECT_EQ(KR_MonoEnv::scriptEnvId(), -1);

  KR_MonoEnv::Tick();
  EXPECT_EQ(Run("LifetimeCases.Version"), nullptr);
  EXPECT_EQ(KR_MonoHelper::GetMonoObjectPtr(New<Animal>().get(), true), nullptr);
}

TEST_F(BridgeTest, AfterQuittingTheRuntimeStaysDown) {
  // This style runs the test program anew for the child, where a bare fork would carry over only
  // the calling thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto quitAndRestart = [this] {
    KR_MonoEnv::Cleanup(true);
    Restart();
    const bool down = !KR_MonoEnv::initialized() && KR_MonoEnv::scriptEnvId() == -1;
    // Leaves without destructors or exit handlers, so the status tells only whether the checks
    // held.
    std::_Exit(down && !Run("LifetimeCases.Version") && log.Contains("cannot start again") ? 0 : 1);
  };
  EXPECT_EXIT(quitAndRestart(), testing::ExitedWithCode(0), "");
}

// Before the runtime starts, so that nothing has been resolved yet.
TEST(GlueLibraryTest, EveryEntryPointIsResolvedAtOnceOrTheMissingOneIsNamed) {
  EXPECT_EQ(GlueLibrary::entryCount(), 93);
  EXPECT_THAT(GlueLibrary::Resolve("libkr_no_such_glue.so"),
              testing::Optional(testing::HasSubstr("libkr_no_such_glue.so")));
  // This library does load but has none of the glue's functions, so the failure comes one stage
  // later than above.
  EXPECT_THAT(GlueLibrary::Resolve("libm.so.6"),
              testing::Optional(testing::StartsWith("libm.so.6 has no entry point ")));
  EXPECT_EQ(GlueLibrary::Resolve(), std::nullopt);
  EXPECT_EQ(KR_MonoDLL::GetStringFromMonoString(nullptr), String());
}

TEST_F(BridgeTest, AnExceptionOnAScriptsOwnThreadDoesNotEndTheProcess) {
  Run("LifetimeCases.ThrowOnAThread");
  ExpectErrors({"at ValueCases.Throw"});
  Run("LifetimeCases.ThrowInFinalisers");
  EXPECT_EQ(Get<int>("LifetimeCases.Version"), 1);
}

TEST_F(BridgeTest, ScriptsCanUseTheClassLibrary) {
  Run("LifetimeCases.UseTheClassLibrary");
}

}  // namespace
}  // namespace kr
