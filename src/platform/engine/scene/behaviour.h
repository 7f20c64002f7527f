#pragma once

#include "platform/engine/scene/component.h"

namespace kr {

/// A component that can be switched on and off, and hears of it. `Awake` comes once, when its
/// object is first active; `OnEnable` and `OnDisable` strictly alternate; `OnDestroy` comes last,
/// and only after an `Awake`. What a callback throws is logged.
class Behaviour : public Extends<Behaviour, Component> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Behaviour", Module::Engine);
  static void Reflect(MemberTable& members);

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  /// True between `OnEnable` and `OnDisable`.
  bool isActiveAndEnabled() const { return running_; }

  /// Lower numbers wake, start and update earlier. Must not change.
  virtual int executionOrder() const { return 0; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;

  /// Sends whichever callbacks are owed. Harmless to repeat, also from inside one of them.
  void SyncState();
  void Deactivate() override { SyncState(); }
  void AnnounceDestruction() override;

  virtual void OnRunningChanged() {}
  virtual void OnObjectInactive() {}

  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
};

}  // namespace kr
