/*
 * Runs the engine in the test's own process on a scratch package of witness scripts, and checks
 * how the host starts, resets and quits them and how they reach the engine. The scripts note
 * events under the memory key "trace"; a test takes the notes as one string, so a comparison
 * checks order and number at once. A reset is only asked for by a call and then runs over later
 * frames, so a test steps until it is over before it looks at the result. Failures that the host
 * logs rather than throws are read from the log.
 */
#include "host/host_game.h"

#include <gmock/gmock.h>

#include <thread>

#include "bindings/registry/exposed_types.h"
#include "bridge/mono_env.h"
#include "framework/components/android/android_util.h"
#include "framework/components/atlas/atlas_manager.h"
#include "framework/components/atlas/d_sprite_renderer.h"
#include "framework/components/lifecycle/unique_mono_event_listener.h"
#include "framework/core/pool/async_pool_instantiate_request.h"
#include "framework/core/pool/game_object_pool2.h"
#include "host/scenes.h"
#include "host/script_facade.h"
#include "platform/engine/rendering/commands/drawing.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/screen.h"
#include "platform/packages/tweening/virtual_tweens.h"
#include "support/engine_test.h"
#include "witness_package.h"

namespace kr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class HostGameTest : public EngineTest {
 protected:
  HostGameTest() {
    // The package, bindings and scenes have to be in place before the engine starts, as the one
    // step below already runs the scripts' start.
    WriteWitnessPackage(package);
    Screen::SetResolution(16, 16);
    InstallBindings();
    RegisterScenes();
    Engine::Start();
    Step();
  }
  // Tests that quit by themselves get here with the engine already stopped, so this is then a
  // second call.
  ~HostGameTest() override { Engine::Quit(); }

  // Boxes each argument for the script's static method. Callers that ignore the result leave it at
  // the default type.
  template <class Result = Ref<Object>, class... Arguments>
  static Result CallScript(const char* method, const Arguments&... arguments) {
    return ScriptFacade::instance()->InvokeStaticMethodRet<Result>(
        "ScriptProj", "", "GameLaunch", method,
        ScriptFacade::Arguments::Of({BoxValue(arguments)...}));
  }

  /// What the scripts have noted since the last call.
  static std::string TakeTrace() {
    const String trace = HostGame::GetMemoryValue("trace");
    // Without this the next call would return the old notes again, and the exact comparisons would
    // fail.
    HostGame::DeleteMemoryValue("trace");
    return trace.text();
  }

  static void FinishReset() {
    StepUntil([] { return !HostGame::isResetting(); }, kFrameSeconds);
  }

  static std::vector<String> TakeReports() {
    return AndroidUtil::CallAndroidUtilStatic<Array<String>>("takeReports", MakeJavaArguments())
        .ToVector();
  }
};

TEST_F(HostGameTest, StartsTheScriptsOnceAndStopsThemOnQuit) {
  EXPECT_EQ(HostGame::GetMemoryValue("context"),
            "HostGame 1.333.1 1.0.1875 1.0.1870 GameScene False False True True");
  // A second host has to remove its own object, which turns this reference false, and must not
  // start the scripts again: the trace below has one "start".
  const Ref<GameObject> second = GameObject::Create();
  second->AddComponent<HostGame>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(CallScript<int>("Add", 2, 3), 5);

  Engine::Quit();
  // The engine's quit has already told the scripts, so this further notice must add neither a
  // "quit" to the trace nor a line to the log.
  UniqueMonoEventListener::instance()->onApplicationQuit();
  EXPECT_EQ(TakeTrace(), "version 1 in process 1;start;quit;");
  EXPECT_EQ(log.Count("Quit"), 1);
  // With the scripts stopped, a call gives the result type's zero value instead of 5, and logs no
  // failure.
  EXPECT_EQ(CallScript<int>("Add", 2, 3), 0);
  EXPECT_THAT(log.Failures(), IsEmpty());
}

TEST_F(HostGameTest, ScriptsThatStartedTheirLifecycleAfreshStillHearTheQuitBeforeTheyStop) {
  CallScript("RestartTheLifecycle");
  Step();
  Engine::Quit();
  // "saved" after "quit" shows that the scripts still ran once they had heard the quit.
  EXPECT_EQ(TakeTrace(), "version 1 in process 1;start;quit;saved;");
  EXPECT_EQ(log.Count("Quit"), 1);
  EXPECT_THAT(log.Failures(), IsEmpty());
}

TEST_F(HostGameTest, AResetComesBackWithTheDownloadedScriptsAndLittleElse) {
  const Ref<GameObject> inScene = GameObject::Create("in the scene");
  const Ref<GameObject> persistent = GameObject::Create("persistent");
  // Kept across scenes like "persistent", but under the name that a later test expects to be gone
  // after a reset. This one has to survive where "persistent" does not.
  const Ref<GameObject> namesake = GameObject::Create("HostGameSwitcher");
  EngineObject::KeepAcrossScenes(persistent);
  EngineObject::KeepAcrossScenes(namesake);
  // Due after one second; the two seconds stepped after the reset would let it fire if it were
  // still alive.
  tweening::VirtualTweens::DelayedCall(1, [] { ADD_FAILURE() << "a tween outlived the reset"; });
  const auto spawn = GameObjectPool2::instance()->SpawnAsync("Coin", true);
  // The store's copy takes precedence over the package's version 1, so the process after the reset
  // reports version 2.
  data.Write("RemoteAssets/Assemblies/ScriptProj.dll", WitnessScripts(2));
  TakeTrace();

  // Two requests make one reset: the trace has a single "quit" and goes from process 1 to 2, not
  // 3.
  CallScript("ResetTwice");
  FinishReset();
  StepSeconds(2);

  EXPECT_EQ(TakeTrace(), "quit;version 2 in process 2;start;");
  EXPECT_FALSE(inScene || persistent);
  EXPECT_TRUE(Cast<AsyncPoolInstantiateRequest>(spawn)->disposed());
  EXPECT_EQ(GameObject::Find("HostGameSwitcher"), namesake);
  // The scripts hear a quit in a reset too, but the host's own "Quit" line belongs to a real one.
  EXPECT_EQ(log.Count("Quit"), 0);
  EXPECT_THAT(log.Failures(), IsEmpty());
}

TEST_F(HostGameTest, TheLastPictureStaysOnTheScreenDuringAReset) {
  const auto showOnly = [](Color color) {
    GameObject::Create()->AddComponent<Camera>()->backgroundColor = color;
  };
  // The middle of the 16 by 16 screen.
  const auto shown = [] { return Drawing::CaptureScreen()->GetPixel(8, 8); };
  showOnly(Color::red());

  HostGame::Reset();
  while (HostGame::isResetting()) {
    Step();
    // The step may have ended the reset, and from then on the old picture need not be there.
    if (HostGame::isResetting()) {
      EXPECT_EQ(shown(), Color::red());
    }
  }
  // The kept picture must also give way: a new camera has to show through at once.
  showOnly(Color::blue());
  Step();
  EXPECT_EQ(shown(), Color::blue());
}

TEST_F(HostGameTest, AnUpdatedSpriteShowsItsNewPictureAfterAReset) {
  // As a game does at each start: an atlas manager, a camera, and a packed sprite named "hero".
  const auto start = [](Color picture) {
    dapple2d::AtlasManager::New(64);
    const auto camera = GameObject::Create()->AddComponent<Camera>();
    camera->transform()->setPosition({0, 0, -10});
    camera->orthographic = true;
    const auto texture = New<Texture2D>(8, 8);
    for (int x = 0; x < 8; ++x) {
      for (int y = 0; y < 8; ++y) texture->SetPixel(x, y, picture);
    }
    texture->Apply();
    const auto sprite = GameObject::Create()->AddComponent<dapple2d::DSpriteRenderer>();
    // At 0.5 pixels per unit the 8 pixels span 16 units around the origin, which the camera faces,
    // so the pixel read below lies on the sprite.
    sprite->uSprite = Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 0.5f);
    // Both starts use this name, so an atlas entry that outlived the reset would show red again in
    // the second.
    sprite->uSprite->setName("hero");
    sprite->material = New<Material>(Shader::Find("Sprite"));
    sprite->useOrrerySprite = false;  // drawn from the atlas
    StepSeconds(0.2f);
    return Drawing::CaptureScreen()->GetPixel(8, 8);
  };
  EXPECT_EQ(start(Color::red()), Color::red());

  HostGame::Reset();
  FinishReset();
  EXPECT_EQ(start(Color::blue()), Color::blue());
}

TEST_F(HostGameTest, AFailingStepNeitherStopsAResetNorBlocksTheNext) {
  UniqueMonoEventListener::instance()->scriptOnApplicationQuit = [] { throw Exception("boom"); };
  TakeTrace();
  for (int i = 0; i < 2; ++i) {
    HostGame::Reset();
    FinishReset();
  }
  Step();
  // The throwing handler replaced the scripts' own, so the first reset notes no "quit". The
  // restarted scripts set theirs anew, and the second reset notes it and logs no further failure.
  EXPECT_EQ(TakeTrace(), "version 1 in process 2;start;quit;version 1 in process 3;start;");
  EXPECT_THAT(log.Failures(), ElementsAre(HasSubstr("boom")));
  EXPECT_FALSE(GameObject::Find("HostGameSwitcher"));
}

TEST_F(HostGameTest, ErrorsOfAnyThreadAreReportedOnceAlsoAfterAReset) {
  HostGame::Reset();
  FinishReset();
  // Drops what the start and the reset reported, so that the count below covers only the lines
  // logged here.
  TakeReports();

  Log::Info("a line");
  Log::Warning("a warning");
  Log::Write(LogType::Assert, "an assertion");
  Log::Error("an error");
  std::thread([] { Log::Exception(Exception("an exception")); }).join();

  const std::vector<String> reports = TakeReports();
  // Information, warnings and assertions are not reported. A listener registered again by the
  // reset would make this 4.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_THAT(reports[0].text(), StartsWith("an error\n"));
  EXPECT_THAT(reports[1].text(), StartsWith("Exception: an exception\n"));
}

TEST_F(HostGameTest, AScriptThatCleansUpReturnsBeforeItsDomainGoes) {
  TakeTrace();
  CallScript("CleanUpInTheNextUpdate");
  Step();
  EXPECT_EQ(TakeTrace(), "still here in frame 2, after 1/64 s;");
  // The clean-up was asked for from inside a script, which first had to return and leave its note;
  // the domain goes in the frames after.
  Step(2);
  EXPECT_FALSE(KR_MonoEnv::initialized());
  EXPECT_EQ(TakeTrace(), "");

  // A reset also has to work with no domain left to tear down.
  HostGame::Reset();
  FinishReset();
  EXPECT_EQ(CallScript<int>("Add", 2, 3), 5);
}

TEST_F(HostGameTest, ScriptsFollowObjectsAndCallThroughTheFacade) {
  const Ref<GameObject> followed = GameObject::Create("followed");
  TakeTrace();
  CallScript("Follow", followed);
  EngineObject::Destroy(followed);
  Step(2);
  EXPECT_EQ(CallScript<int>("NoteThroughTheHostAndCountKeys"), 3);
  // One tick for two steps: the object goes at the end of the first, and the second no longer
  // ticks.
  EXPECT_EQ(TakeTrace(), "tick;followed destroyed;relayed;");
}

TEST_F(HostGameTest, ScriptsReachTheKeyboardByReflection) {
  EXPECT_EQ(CallScript<String>("TypeOnTheKeyboard", "typed"), "typed");
}

TEST_F(HostGameTest, TheJavaRuntimeLeavesAScriptsStackOverflowToTheScript) {
  // The overflow has to come back to the script as something it can survive; otherwise it would
  // end this whole process.
  EXPECT_TRUE(CallScript<bool>("SurvivesEndlessRecursion"));
}

}  // namespace
}  // namespace kr
