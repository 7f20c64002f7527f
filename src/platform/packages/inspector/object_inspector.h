#pragma once

#include <set>

#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// A panel with the tree of the live scene objects, and the reflected fields of the chosen one.
class ObjectInspector : public Extends<ObjectInspector, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Inspector.ObjectInspector", Module::Game);

  /// A copy of the built-in resource "ObjectInspector", or a plain one if the game has none.
  static Ref<GameObject> Open(const Ref<Transform>& parent);

  void OnEnable() override;
  void OnGUI() override;

 private:
  void DrawScene(Scene scene);
  void DrawBranch(const Ref<GameObject>& object, int depth);

  std::set<int> unfoldedIds_;
  WeakRef<GameObject> chosen_;
};

}  // namespace kr
