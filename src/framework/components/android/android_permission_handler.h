#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Relays the outcome of Android permission requests. It has no binding: scripts reach the members
/// that `Reflect` lists.
class AndroidPermissionHandler : public Extends<AndroidPermissionHandler, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("AndroidPermissionHandler", Module::Framework);
  static constexpr const char* kObjectName = "PlatformFacade";
  static void Reflect(MemberTable& members);

  /// Receives whether the permission was granted, and the request's code.
  using Listener = Action<bool, int>;

  /// Added on first use to the scene object `kObjectName`. Throws if there is none.
  static Ref<AndroidPermissionHandler> instance();

  // The Android side's messages. The code is decimal text.
  void OnRequestPermissionsSuccess(const String& requestCode);
  void OnRequestPermissionsFailed(const String& requestCode);

  Listener onRequestPermissionsCallback;

 protected:
  void DropReferences() override;

 private:
  void AddListener(const Listener& listener) { onRequestPermissionsCallback += listener; }
  void RemoveListener(const Listener& listener) { onRequestPermissionsCallback -= listener; }
  void Announce(bool granted, const String& requestCode);
};

}  // namespace kr
