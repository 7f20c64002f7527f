/*
 * Turns the two messages that the Android side sends about a permission request into one callback
 * with a flag and a numeric code. Both messages are logged and then go through `Announce`, which
 * calls the listeners that scripts have added. The handler is kept in a service after its first
 * use, so later callers share it and its listeners.
 */
#include "framework/components/android/android_permission_handler.h"

#include "base/members.h"
#include "base/service.h"
#include "framework/core/util/text_parsing.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

struct HandlerInUse {
  Ref<AndroidPermissionHandler> handler;
};

}  // namespace

void AndroidPermissionHandler::Reflect(MemberTable& members) {
  using Self = AndroidPermissionHandler;
  members.Method<&Self::instance>("get_instance");
  members.Method<&Self::OnRequestPermissionsSuccess>("OnRequestPermissionsSuccess");
  members.Method<&Self::OnRequestPermissionsFailed>("OnRequestPermissionsFailed");
  members.Method<&Self::AddListener>("add_onRequestPermissionsCallback");
  members.Method<&Self::RemoveListener>("remove_onRequestPermissionsCallback");
}

Ref<AndroidPermissionHandler> AndroidPermissionHandler::instance() {
  Ref<AndroidPermissionHandler>& handler = Service<HandlerInUse>().handler;
  // The object is found by name, so it must be in the scene under that name before the first call.
  if (!handler) handler = GameObject::Find(kObjectName)->AddComponent<AndroidPermissionHandler>();
  return handler;
}

void AndroidPermissionHandler::OnRequestPermissionsSuccess(const String& requestCode) {
  Log::Info("OnRequestPermissionsSuccess requestCode {}", requestCode.text());
  Announce(true, requestCode);
}

void AndroidPermissionHandler::OnRequestPermissionsFailed(const String& requestCode) {
  Log::Info("OnRequestPermissionsFailed requestCode {}", requestCode.text());
  Announce(false, requestCode);
}

// The code is parsed only if someone listens. With a listener, a success message of "7" arrives as
// (true, 7).
void AndroidPermissionHandler::Announce(bool granted, const String& requestCode) {
  if (onRequestPermissionsCallback) onRequestPermissionsCallback(granted, Parse<int>(requestCode));
}

void AndroidPermissionHandler::DropReferences() {
  onRequestPermissionsCallback = nullptr;
  Super::DropReferences();
}

}  // namespace kr
