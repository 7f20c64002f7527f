#include "framework/components/lifecycle/unique_mono_event_listener.h"

#include <utility>

#include "base/members.h"
#include "base/service.h"
#include "platform/engine/assets/json.h"
#include "platform/engine/scene/game_object.h"

namespace kr {
namespace {

struct RelayInUse {
  Ref<UniqueMonoEventListener> relay;
};

Ref<UniqueMonoEventListener>& CurrentRelay() {
  return Service<RelayInUse>().relay;
}

struct NativePluginMessage {
  String name;
  String content;
};

NativePluginMessage ParseMessage(std::string_view raw) {
  const JsonDocument document(raw);
  const auto field = [&](std::string_view key) {
    const Json value = document.root()[key];
    return value.isNull() ? String() : String(value.AsText());
  };
  return {field("name"), field("content")};
}

}  // namespace

void UniqueMonoEventListener::Reflect(MemberTable& members) {
  members.Method<&UniqueMonoEventListener::OnNativePluginMessage>("OnNativePluginMessage");
}

Ref<UniqueMonoEventListener> UniqueMonoEventListener::instance() {
  if (!CurrentRelay()) {
    CurrentRelay() =
        GameObject::Create("UniqueMonoEventListener")->AddComponent<UniqueMonoEventListener>();
  }
  return CurrentRelay();
}

void UniqueMonoEventListener::ClearAll() {
  const Ref<UniqueMonoEventListener> relay = CurrentRelay();
  if (!relay) return;
  const Action<> quit = relay->scriptOnApplicationQuit;
  relay->ClearScriptCallbacks();
  quit.Raise();
  CurrentRelay() = nullptr;
}

void UniqueMonoEventListener::OnNativePluginMessage(const String& raw) {
  // The Android side finds a relay by its object's name, which a forgotten relay still bears.
  if (const Ref<UniqueMonoEventListener>& current = CurrentRelay(); current && current != this) {
    return current->OnNativePluginMessage(raw);
  }
  if (!scriptOnNativePluginMessage || raw.empty()) return;
  const NativePluginMessage message = ParseMessage(raw);
  scriptOnNativePluginMessage(message.name, message.content);
}

void UniqueMonoEventListener::Awake() {
  if (CurrentRelay() && CurrentRelay() != this) return Destroy(gameObject());
  CurrentRelay() = this;
  KeepAcrossScenes(gameObject());
  StartRoutine(RelayEndsOfFrames());
}

void UniqueMonoEventListener::OnApplicationQuit() {
  TellScriptsOfQuit();
  // A relay that `ClearAll` forgot may be told first, and its hook may be the host's, which stops
  // the scripts: those of the relay in use hear of the quit before that.
  if (const Ref<UniqueMonoEventListener> current = CurrentRelay(); current && current != this) {
    current->TellScriptsOfQuit();
  }
  onApplicationQuit.Raise();
}

void UniqueMonoEventListener::TellScriptsOfQuit() {
  if (!std::exchange(toldScriptsOfQuit_, true)) scriptOnApplicationQuit.Raise();
}

Routine UniqueMonoEventListener::RelayEndsOfFrames() {
  for (;;) {
    co_await Wait::EndOfFrame();
    scriptOnEndOfFrame.Raise();
  }
}

void UniqueMonoEventListener::ClearScriptCallbacks() {
  scriptOnStart = scriptOnFixedUpdate = scriptOnUpdate = scriptOnLateUpdate = nullptr;
  scriptOnApplicationFocus = scriptOnApplicationPause = nullptr;
  scriptOnApplicationQuit = scriptOnEndOfFrame = nullptr;
  scriptOnNativePluginMessage = nullptr;
}

void UniqueMonoEventListener::DropReferences() {
  ClearScriptCallbacks();
  onApplicationQuit = nullptr;
  Super::DropReferences();
}

}  // namespace kr
