#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Tells delegates when its scene object is enabled, disabled and destroyed.
class MonoVisibleEventListener : public Extends<MonoVisibleEventListener, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("MonoVisibleEventListener", Module::Framework);
  using Listener = Action<Ref<GameObject>>;

  /// The object's listener, added if it has none.
  static Ref<MonoVisibleEventListener> Get(const Ref<GameObject>& go);

  void OnEnable() override { onEnable.Raise(gameObject()); }
  void OnDisable() override { onDisable.Raise(gameObject()); }
  void OnDestroy() override { onDestroy.Raise(gameObject()); }

  Listener onEnable;
  Listener onDisable;
  Listener onDestroy;

 protected:
  void DropReferences() override;
};

}  // namespace kr
