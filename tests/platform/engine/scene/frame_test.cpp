/*
 * Steps the engine frame by frame and compares the calls that probes write down, mostly as one
 * exact string, so that both the set of callbacks and their order are pinned. The cases cover the
 * callback lifecycle, callbacks that throw or destroy, routines, delayed calls, and scenes that
 * are loaded, renamed, merged and unloaded. Taking the calls also empties the shared record, so an
 * expectation sees just what came since the last take. Destroy and the asynchronous loads show
 * their result only after a step, so a check's place relative to Step matters.
 */
#include "platform/engine/scene/scene_manager.h"
#include "probe.h"

namespace kr {
namespace {

using Frame = SceneTest;

class EarlyProbe : public Extends<EarlyProbe, Probe> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.EarlyProbe", Module::Game);

  // The lower order goes first: -1 puts this probe ahead of a plain Probe in waking, Start, Update
  // and LateUpdate, even when it was created later.
  int executionOrder() const override { return -1; }
};

TEST_F(Frame, CallbacksComeInLifecycleOrder) {
  const Ref<Probe> probe = Spawn();
  Step();
  EXPECT_EQ(TakeCalls(), "Awake Enable Start Update Late ");
  probe->setEnabled(false);
  Step();
  probe->setEnabled(true);
  // Destroy waits for the end of the frame, so the next step still gives Update and Late before
  // Disable and Destroy. Enabling again brings no second Awake or Start.
  EngineObject::Destroy(probe->gameObject());
  Step();
  EXPECT_EQ(TakeCalls(), "Disable Enable Update Late Disable Destroy ");
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->transform(), NullReferenceException);
}

TEST_F(Frame, ASceneWakesTogetherByExecutionOrderAfterTheStartHook) {
  SceneManager::Register("First", [] {
    Spawn("a.");
    // The label is set after AddComponent returns, yet Awake already writes it down, because
    // objects built by a scene's function wake only once that function has finished.
    GameObject::Create()->AddComponent<EarlyProbe>()->label = "early.";
  });
  Engine::BeforeFirstScene([] { Probe::calls += "hook "; });
  Engine::Start();
  EXPECT_EQ(TakeCalls(), "hook early.Awake early.Enable a.Awake a.Enable ");
  Step();
  EXPECT_EQ(TakeCalls(), "early.Start a.Start early.Update a.Update early.Late a.Late ");
}

TEST_F(Frame, GoesOnWhateverACallbackDoes) {
  // Seven acts in six callbacks make 42 runs; each act runs once, since the probe swaps it for an
  // empty one.
  const std::function<void(Probe&)> mischiefs[] = {
      [](Probe&) { throw InvalidOperationException("mischief"); },
      [](Probe& self) { EngineObject::DestroyImmediate(&self); },
      [](Probe& self) { EngineObject::DestroyImmediate(self.gameObject()); },
      [](Probe& self) { EngineObject::DestroyImmediate(self.transform()->root()->gameObject()); },
      [](Probe& self) { self.transform()->SetParent(nullptr); },
      [](Probe& self) { self.gameObject()->SetActive(!self.gameObject()->activeSelf()); },
      [](Probe& self) { Spawn("", &self); },
  };
  const Ref<Probe> bystander = Spawn("bystander.");
  for (const char* callback : {"Awake", "Enable", "Start", "Update", "Disable", "Destroy"}) {
    for (const auto& mischief : mischiefs) {
      // The object stands below a parent, so destroying the root or detaching the object differs
      // from acting on the object itself.
      const Ref<GameObject> object = Spawn("", Spawn())->gameObject();
      // The initializer runs before Awake, which lets an act planned for Awake fire at all.
      object->AddComponent<Probe>([&](Probe& probe) {
        probe.actIn = callback;
        probe.act = mischief;
      });
      // Drops the bystander's earlier calls, so the Late found below must come from this frame.
      TakeCalls();
      Step();
      // Brings on the Disable and Destroy acts for an object that is still alive, and must also
      // cope with one that its act has already destroyed.
      EngineObject::DestroyImmediate(object);
      EXPECT_FALSE(object) << callback;
      EXPECT_NE(TakeCalls().find("bystander.Late"), std::string::npos) << callback;
    }
  }
}

Routine Inner() {
  co_await Wait::Seconds(1);
  Probe::calls += "inner ";
}

// The parameters are taken by value because the routine outlives the call that starts it, and a
// reference to a temporary argument would dangle.
Routine Outer(Ref<Probe> probe, Ref<GameObject> victim) {
  Probe::calls += "first ";
  co_await Wait::For(probe->StartRoutine(Inner()));
  EngineObject::Destroy(victim);
  co_await Wait::EndOfFrame();
  // The reference tests false once its object is destroyed, so "gone" shows that Destroy took
  // effect before the end-of-frame wait resumed.
  Probe::calls += victim ? "alive " : "gone ";
  // Stops this very routine too: it runs on to its next wait and is not resumed, so "never" is not
  // written.
  probe->StopAllRoutines();
  co_await Wait::NextFrame();
  Probe::calls += "never ";
}

TEST_F(Frame, RoutinesWaitNestAndStop) {
  const Ref<Probe> probe = Spawn();
  // A disabled probe gets no Start or Update that would clutter the record, while its routines go
  // on. Deactivating its object does end them, as the last lines check.
  probe->setEnabled(false);
  TakeCalls();
  const auto routine = probe->StartRoutine(Outer(probe, GameObject::Create()));
  Step(63);
  EXPECT_EQ(TakeCalls(), "first ");
  Step();
  EXPECT_EQ(TakeCalls(), "inner gone ");
  Step(2);
  EXPECT_EQ(TakeCalls(), "");
  EXPECT_TRUE(routine->isDone());

  const auto cutShort = probe->StartRoutine(Inner());
  probe->gameObject()->SetActive(false);
  EXPECT_TRUE(cutShort->isDone());
}

TEST_F(Frame, RoutinesStartAndStopByName) {
  const Ref<Probe> probe = Spawn();
  probe->setEnabled(false);
  TakeCalls();
  probe->StartRoutine("Pulse");
  probe->StartRoutine("Pulse");
  // A routine runs up to its first wait as soon as it starts, so count1 is there before any step.
  // Then count2 comes in the first step and the loop ends in the second, within the three taken.
  const auto count = probe->StartRoutine("Count", BoxValue(2));
  EXPECT_EQ(TakeCalls(), "pulse pulse count1 ");
  probe->StopRoutine("Pulse");
  Step(3);
  EXPECT_EQ(TakeCalls(), "count2 ");
  EXPECT_TRUE(count->isDone());

  // Stopping by name spares what was started directly or under another name.
  const auto direct = probe->StartRoutine(probe->Pulse());
  probe->StartRoutine("Pulse");
  probe->StopRoutine("Count");
  probe->StopRoutine("Pulse");
  Step();
  EXPECT_EQ(TakeCalls(), "pulse pulse pulse ");
  EXPECT_FALSE(direct->isDone());

  log.Clear();
  // An unknown name, a missing argument and an argument of the wrong type count alike as having no
  // routine method. Ping below is found and does run, but returns no routine.
  EXPECT_FALSE(probe->StartRoutine("Missing"));
  EXPECT_FALSE(probe->StartRoutine("Count"));
  EXPECT_FALSE(probe->StartRoutine("Count", BoxValue(String("two"))));
  EXPECT_EQ(log.Count("has no routine method"), 3);
  EXPECT_FALSE(probe->StartRoutine("Ping"));
  EXPECT_EQ(log.Count("gives no routine"), 1);

  probe->gameObject()->SetActive(false);
  EXPECT_FALSE(probe->StartRoutine("Pulse"));
  EXPECT_TRUE(direct->isDone());
  EXPECT_EQ(TakeCalls(), "Ping ");
}

TEST_F(Frame, DelayedCallsMessagesAndDestruction) {
  const Ref<Probe> probe = Spawn();
  probe->setEnabled(false);
  TakeCalls();
  EXPECT_TRUE(probe->gameObject()->SendMessage("Ping", BoxValue(1)));
  EXPECT_FALSE(probe->gameObject()->SendMessage("Pong"));
  probe->CallRepeatedly("Ping", 0.5f, 1);
  // Two of the three Pings come from the repetition, which this destruction cuts off before the
  // three seconds are over. No Disable precedes Destroy, as the probe was already disabled.
  EngineObject::Destroy(probe, 2);
  StepSeconds(3);
  EXPECT_EQ(TakeCalls(), "Ping Ping Ping Destroy ");
}

TEST_F(Frame, ASingleLoadSparesOnlyThePersistentScene) {
  SceneManager::Register("Next", [] { GameObject::Create("Arrival"); });
  const Ref<Probe> kept = Spawn("", Spawn());
  const Ref<Probe> lost = Spawn();
  EngineObject::KeepAcrossScenes(kept);
  const auto load = SceneManager::LoadSceneAsync("Next");
  EXPECT_FALSE(load->isDone());
  Step();
  EXPECT_TRUE(load->isDone() && kept && !lost);
  // The persistent scene that now holds the kept probe is not counted.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(GameObject::Find("Arrival")->scene(), SceneManager::activeScene());
}

TEST_F(Frame, AScenesStateFollowsItsLoadAndUnloadAndItsNameCanChange) {
  SceneLoadingState whileBuilding = SceneLoadingState::NotLoaded;
  SceneLoadingState whileDestroying = SceneLoadingState::NotLoaded;
  SceneManager::Register(
      "Staged", [&] { whileBuilding = SceneManager::GetSceneByName("Staged").loadingState(); });
  SceneManager::LoadSceneAsync("Staged", SceneLoadMode::Additive);
  Step();
  const Scene staged = SceneManager::GetSceneByName("Staged");
  EXPECT_EQ(whileBuilding, SceneLoadingState::Loading);
  EXPECT_EQ(staged.loadingState(), SceneLoadingState::Loaded);

  staged.setName("Renamed");
  EXPECT_EQ(SceneManager::GetSceneByName("Renamed"), staged);
  EXPECT_FALSE(SceneManager::GetSceneByName("Staged").IsValid());
  EXPECT_EQ(staged.path(), "Staged");
  EXPECT_EQ(SceneManager::CreateScene("Made").path(), "");

  const Ref<Probe> probe = Spawn();
  // Puts the probe into the scene, so that its Destroy callback runs in the middle of the unload
  // and can read the state there.
  SceneManager::MoveToScene(probe->gameObject(), staged);
  probe->actIn = "Destroy";
  probe->act = [&](Probe&) { whileDestroying = staged.loadingState(); };
  SceneManager::UnloadSceneAsync(staged);
  Step();
  EXPECT_EQ(whileDestroying, SceneLoadingState::Unloading);
  EXPECT_EQ(staged.loadingState(), SceneLoadingState::NotLoaded);
  EXPECT_TRUE(staged.IsValid());
}

TEST_F(Frame, AHeldLoadWaitsWithWhatFollowsAndItsSceneIsNamedBeforehand) {
  const int held = SceneManager::Register("Held", [] { GameObject::Create("Built"); });
  const int other = SceneManager::Register("Other", [] {});
  const Scene named = SceneManager::LoadScene("Held", SceneLoadMode::Additive);
  EXPECT_FALSE(named.isLoaded());
  const auto load = SceneManager::LoadSceneAsync(held, SceneLoadMode::Additive);
  // Has to be set before the next step, which would otherwise finish the load.
  load->allowSceneActivation = false;
  const auto after = SceneManager::LoadSceneAsync(other, SceneLoadMode::Additive);
  Step(2);
  EXPECT_TRUE(named.isLoaded());
  EXPECT_EQ(SceneManager::GetSceneByBuildIndex(held), named);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(after->isDone());

  load->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(load->isDone() && after->isDone());
  // The first scene, two separate scenes built from Held, and Other.
  EXPECT_EQ(SceneManager::sceneCount(), 4);
  EXPECT_EQ(SceneManager::GetBuildIndexByName("Other"), other);
}

TEST_F(Frame, MergingMovesEveryRootAndUnloadsTheSource) {
  // The new scene is made active so that Spawn puts the probe there.
  const Scene source = SceneManager::CreateScene("Source", {.activate = 1});
  const Ref<Probe> probe = Spawn();
  const Scene destination = SceneManager::CreateScene("Destination");
  SceneManager::MergeScenes(source, destination);
  EXPECT_EQ(probe->gameObject()->scene(), destination);
  EXPECT_FALSE(source.isLoaded());
  EXPECT_EQ(SceneManager::activeScene(), destination);
  EXPECT_THROW(SceneManager::MergeScenes(destination, destination), ArgumentException);
  EXPECT_EQ(SceneManager::UnloadSceneAsync("Destination")->isDone(), false);
}

}  // namespace
}  // namespace kr
