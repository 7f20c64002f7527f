#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Passes the engine's callbacks for one scene object on to delegates, with that object.
class MonoEventListener : public Extends<MonoEventListener, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("MonoEventListener", Module::Framework);
  using Listener = Action<Ref<GameObject>>;

  /// The object's listener, added if it has none.
  static Ref<MonoEventListener> Get(const Ref<GameObject>& go);

  void Start() override { Relay(onStart); }
  void FixedUpdate() override { Relay(onFixedUpdate); }
  void Update() override { Relay(onUpdate); }
  void LateUpdate() override { Relay(onLateUpdate); }
  void OnEnable() override { Relay(onEnable); }
  void OnDisable() override { Relay(onDisable); }
  void OnDestroy() override { Relay(onDestroy); }
  void OnBecameVisible() override { Relay(onBecameVisible); }
  void OnBecameInvisible() override { Relay(onBecameInvisible); }

  Listener onStart;
  Listener onFixedUpdate;
  Listener onUpdate;
  Listener onLateUpdate;
  Listener onEnable;
  Listener onDisable;
  Listener onDestroy;
  Listener onBecameVisible;
  Listener onBecameInvisible;

 protected:
  void DropReferences() override;

 private:
  void Relay(const Listener& listener) const {
    if (listener) listener(gameObject());
  }
};

}  // namespace kr
