/*
 * Runs the engine from its settings to its teardown, one RunFrame at a time. A frame first takes
 * in posted work and pending scene changes, then Simulate updates the behaviours and Present draws
 * and closes the frame. Hooks added by phase run between these steps, each guarded. They share
 * EngineState with the flags that refuse a nested frame and a second Quit.
 */
#include "platform/engine/scene/engine.h"

#include <array>
#include <deque>

#include "base/scope_exit.h"
#include "base/service.h"
#include "platform/engine/scene/frame_lists.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/services/clock.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/main_thread.h"
#include "platform/engine/services/preferences.h"
#include "platform/engine/services/thread_pool.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

// A deque, so that a hook can add another while it runs.
using Hooks = std::deque<std::function<void()>>;

struct EngineState {
  // Indexed by the phase's value, so the size is right only while EndOfFrame is the last phase.
  std::array<Hooks, static_cast<size_t>(FramePhase::EndOfFrame) + 1> frameHooks;
  Hooks startHooks;
  double nextMemoryCheck = 0;
  bool inFrame = false;
  bool hasQuit = false;
};

EngineState& State() {
  return Service<EngineState>();
}

void Run(const Hooks& hooks) {
  // The size is read again at each turn, so a hook added to this list by another still runs in the
  // same pass.
  for (size_t i = 0; i < hooks.size(); ++i) Guarded(hooks[i]);
}

void Run(FramePhase phase) {
  Run(State().frameHooks[static_cast<size_t>(phase)]);
}

template <class... Args>
void TellBehaviours(void (ScriptedBehaviour::*callback)(Args...), Args... args) {
  FrameLists::Get().ForEachBehaviour([&](ScriptedBehaviour& each) { (each.*callback)(args...); });
}

void Simulate() {
  FrameLists& lists = FrameLists::Get();
  lists.StartNewcomers();
  // One frame may take no fixed step or several. Within each, the hooks follow FixedUpdate and so
  // see where the behaviours have moved things.
  while (Time::TakeFixedStep()) {
    TellBehaviours(&ScriptedBehaviour::FixedUpdate);
    Run(FramePhase::FixedStep);
    lists.ResumeRoutines(Wait::Moment::AfterFixedUpdate);
  }
  Run(FramePhase::Input);
  TellBehaviours(&ScriptedBehaviour::Update);
  Run(FramePhase::Update);
  lists.ResumeRoutines(Wait::Moment::AfterUpdate);
  Run(FramePhase::Animation);
  TellBehaviours(&ScriptedBehaviour::LateUpdate);
  Run(FramePhase::LateUpdate);
  lists.DestroyDueObjects();
}

void Present() {
  RaiseGuarded(Application::events().beforeRender);
  Run(FramePhase::PreRender);
  Run(FramePhase::Render);
  Run(FramePhase::Gui);
  // Simulate has done this once already; the second call takes what fell due while drawing.
  FrameLists::Get().DestroyDueObjects();
  FrameLists::Get().ResumeRoutines(Wait::Moment::EndOfFrame);
  Run(FramePhase::EndOfFrame);
}

void DestroyEveryObject() {
  // Scene objects first, while the assets that their callbacks use are whole. Those callbacks
  // may make new objects, hence the rounds.
  constexpr int kRounds = 4;
  for (int round = 0; round < kRounds; ++round) {
    for (const Type* type : {&TypeOf<GameObject>(), &TypeOf<EngineObject>()}) {
      for (const Ref<EngineObject>& object : EngineObject::AllOfType(*type)) {
        // An attached component goes with its scene object, and a transform even refuses to go
        // alone.
        if (const auto part = Cast<Component>(object); part && part->isAttached()) continue;
        EngineObject::DestroyImmediate(object);
      }
    }
  }
}

// Reading the system's memory figures costs a file read, so it happens about once a second.
void WatchMemory() {
  constexpr double kMemoryCheckSeconds = 1;
  if (Time::realtime() < State().nextMemoryCheck) return;
  // Counted from now, not from the mark that was passed: a check at 10.2 seconds sets the next to
  // 11.2, and a long stall brings one check, not several.
  State().nextMemoryCheck = Time::realtime() + kMemoryCheckSeconds;
  Application::CheckMemory();
}

}  // namespace

Engine::Engine(ApplicationSettings settings, bool steppedClock) {
  Clock::Restart(steppedClock);
  Application::Configure(std::move(settings));
}

Engine::~Engine() {
  // Comes first, since a task still running could use objects or post work while they are torn
  // down.
  ThreadPool::WaitUntilIdle();
  // Twice: a service may make objects as it goes, and their end may wake services again.
  for (int pass = 0; pass < 2; ++pass) {
    DestroyEveryObject();
    MainThread::DropPosted();
    Log::RemoveAllListeners();
    for (const LogType type :
         {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception}) {
      Log::setStackTraceType(type, StackTraceLogType::ScriptOnly);
    }
    ResetServices();
  }
}

void Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  State().frameHooks[static_cast<size_t>(phase)].push_back(std::move(hook));
}

void Engine::BeforeFirstScene(std::function<void()> hook) {
  State().startHooks.push_back(std::move(hook));
}

void Engine::Start() {
  // Moved out of the state, so each start hook runs once and is released when the run is over.
  Run(std::exchange(State().startHooks, {}));
  SceneManager::LoadSceneAsync(0);
  // Handles the request for scene 0 here, without waiting for the first frame to do so.
  SceneManager::RunPendingChanges();
}

void Engine::RunFrame() {
  if (std::exchange(State().inFrame, true)) {
    throw InvalidOperationException("A frame cannot start inside another.");
  }
  // Made only after the test above, so a refused inner call leaves the outer frame's flag set.
  const ScopeExit leave = [] { State().inFrame = false; };

  Time::BeginFrame();
  MainThread::RunPosted();
  WatchMemory();
  Run(FramePhase::BeginFrame);
  // Follows the posted work and the BeginFrame hooks, so a scene change they ask for can take
  // effect before this frame's updates.
  SceneManager::RunPendingChanges();
  Simulate();
  Present();
}

void Engine::SetFocus(bool focused) {
  Application::setFocused(focused);
  TellBehaviours(&ScriptedBehaviour::OnApplicationFocus, focused);
}

void Engine::SetPaused(bool paused) {
  TellBehaviours(&ScriptedBehaviour::OnApplicationPause, paused);
  if (paused) Guarded(Preferences::Save);
}

void Engine::Quit() {
  // Set before anyone is told, so a handler that calls Quit again returns at once.
  if (std::exchange(State().hasQuit, true)) return;
  RaiseGuarded(Application::events().quitting);
  TellBehaviours(&ScriptedBehaviour::OnApplicationQuit);
  Guarded(Preferences::Save);
}

}  // namespace kr
