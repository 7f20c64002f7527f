/*
 * Runs the engine from its start to the exit code. RunHost installs the bindings, builds and
 * starts the engine, and lets RunFrames repeat frames until the limit, a signal or the scripts end
 * the loop. The signal handler only sets a flag, which is read after a frame, so the screenshot
 * and Engine::Quit still follow.
 */
#include "main_loop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "base/scope_exit.h"
#include "bindings/registry/exposed_types.h"
#include "host/host_game.h"
#include "host/scenes.h"
#include "platform/engine/rendering/commands/drawing.h"
#include "platform/engine/scene/engine.h"
#include "preflight.h"
#include "rendering/rendering_extensions.h"

namespace kr {
namespace {

using SteadyClock = std::chrono::steady_clock;

std::atomic<bool> gStopRequested = false;

void QuitOnSignals() {
  struct sigaction action = {};
  action.sa_handler = [](int) { gStopRequested = true; };
  // A second signal ends the process, in case a script never returns.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

// At a rate of 50 a frame has 20 ms: after 5 ms of work this sleeps for about 15, after 30 ms not
// at all. A rate of 0 or less means no wait.
void WaitOutFrame(SteadyClock::time_point frameStart) {
  const int rate = Application::targetFrameRate();
  if (rate > 0)
    std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / rate));
}

void RunFrames(std::optional<int> limit) {
  // An empty optional never equals a number, so without a limit this runs on.
  for (int64_t frame = 0; frame != limit; ++frame) {
    const SteadyClock::time_point frameStart = SteadyClock::now();
    const bool wasResetting = HostGame::isResetting();
    Engine::RunFrame();
    if (wasResetting && !HostGame::isResetting()) CheckScriptsStarted();
    if (gStopRequested || Application::quitRequested()) return;
    WaitOutFrame(frameStart);
  }
}

}  // namespace

int RunHost(const HostOptions& options) {
  QuitOnSignals();
  InstallBindings();
  const Engine engine({.packagePath = options.package, .persistentDataPath = options.data});
  // Declared after the engine, so it runs before the engine is destroyed, also when a later step
  // throws.
  const ScopeExit quit = [] { Engine::Quit(); };

  InstallRenderingExtensions();
  RegisterScenes();
  Engine::Start();
  CheckScriptsStarted();
  RunFrames(options.frames);
  if (!options.screenshot.empty()) Drawing::SaveScreenshot(options.screenshot);
  return Application::exitCode();
}

}  // namespace kr
