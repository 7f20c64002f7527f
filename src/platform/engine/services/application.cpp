#include "platform/engine/services/application.h"

#include <filesystem>

#include "base/service.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/main_thread.h"

namespace kr {
namespace {

struct ApplicationState {
  ApplicationSettings settings;
  Application::Events events;
  int targetFrameRate = 60;
  bool isFocused = true;
  bool runInBackground = false;
  bool quitRequested = false;
};

ApplicationState& State() {
  return Service<ApplicationState>();
}

}  // namespace

void Application::Configure(ApplicationSettings settings) {
  for (std::string* path : {&settings.packagePath, &settings.persistentDataPath}) {
    while (path->size() > 1 && path->ends_with('/')) path->pop_back();
  }
  State().settings = std::move(settings);
}

const std::string& Application::packagePath() {
  return State().settings.packagePath;
}

const std::string& Application::persistentDataPath() {
  return State().settings.persistentDataPath;
}

std::string Application::temporaryCachePath() {
  return persistentDataPath() + "/Cache";
}

std::string Application::installPath() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

bool Application::isEditor() {
  return State().settings.isEditor;
}

void Application::setEditor(bool isEditor) {
  State().settings.isEditor = isEditor;
}

bool Application::isFocused() {
  return State().isFocused;
}

void Application::setFocused(bool focused) {
  if (std::exchange(State().isFocused, focused) != focused) {
    RaiseGuarded(events().focusChanged, focused);
  }
}

bool Application::runInBackground() {
  return State().runInBackground;
}

void Application::setRunInBackground(bool run) {
  State().runInBackground = run;
}

int Application::targetFrameRate() {
  return State().targetFrameRate;
}

void Application::setTargetFrameRate(int rate) {
  State().targetFrameRate = rate;
}

void Application::Quit() {
  bool agreed = true;
  for (const Func<bool>& listener : events().wantsToQuit.InvocationList()) {
    Guarded([&] { agreed &= listener(); });
  }
  State().quitRequested |= agreed;
}

bool Application::quitRequested() {
  return State().quitRequested;
}

void Application::RequestAdvertisingId(const AdvertisingIdCallback& callback) {
  MainThread::Post(
      [callback] { callback.Raise("", false, "There is no advertising identifier."); });
}

Application::Events& Application::events() {
  return State().events;
}

}  // namespace kr
