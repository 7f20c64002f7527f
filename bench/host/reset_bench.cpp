/*
 * Compares the process's resident memory after 200 resets of a running game with that after 20, so
 * a ratio well above 1 means that resets leave memory behind. Frames are run until each reset is
 * over, and an object of the game is then looked up to prove it came back. Errors go through the
 * log sink, which sets a flag that becomes the exit code.
 */
#include <cstdio>

#include "bindings/registry/exposed_types.h"
#include "host/host_game.h"
#include "host/scenes.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"
#include "support/compare.h"

// Resets version 2 of the sample game again and again, each time with its bundles open, its screen
// drawn and its tween running.

namespace kr {
namespace {

bool gFailed = false;

void LogOnlyFailures(LogType type, std::string_view message, std::string_view) {
  if (type != LogType::Error && type != LogType::Exception) return;
  fmt::print(stderr, "{}\n", message);
  gFailed = true;
}

double MegabytesAfterResets(int count) {
  for (int i = 0; i < count; ++i) {
    HostGame::Reset();
    while (HostGame::isResetting()) Engine::RunFrame();
    Engine::RunFrame();
    if (!GameObject::Find("NewsCard(Clone)")) Log::Error("The game did not come back.");
  }
  return ResidentMegabytes();
}

void MeasureResetMemory() {
  const std::string folder = Application::installPath() + "/sample";
  Files::CreateDirectory(folder + "/bench_data");
  const Engine engine({folder + "/package2", folder + "/bench_data"});
  RegisterScenes();
  Engine::Start();

  const double after20 = MegabytesAfterResets(20);
  // These 180 come on top of the first 20, in the same engine.
  const double after200 = MegabytesAfterResets(180);
  Engine::Quit();
  Report("reset.memory", after200, after20, "MB");
}

}  // namespace
}  // namespace kr

int main() {
  kr::Log::SetSink(kr::LogOnlyFailures);
  kr::InstallBindings();
  kr::MeasureResetMemory();
  return kr::gFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
