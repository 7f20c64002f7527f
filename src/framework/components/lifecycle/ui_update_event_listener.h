#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Calls its listeners in every frame in which its scene object is active.
class UIUpdateEventListener : public Extends<UIUpdateEventListener, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("UIUpdateEventListener", Module::Framework);

  /// The object's listener, added if it has none.
  static Ref<UIUpdateEventListener> Get(const Ref<GameObject>& go);

  void Update() override { updateEvent.Raise(); }

  Action<> updateEvent;

 protected:
  void DropReferences() override;
};

}  // namespace kr
