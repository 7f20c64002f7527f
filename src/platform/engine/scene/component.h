#pragma once

#include "platform/engine/scene/component_lookup.h"
#include "platform/engine/scene/engine_object.h"

namespace kr {

/// A part of a scene object, which owns it until either is destroyed. One made by its constructor
/// alone belongs to no scene object, and the members that need one throw.
class Component : public Extends<Component, EngineObject>, public ComponentLookup<Component> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Component", Module::Engine);

  bool isAttached() const { return gameObject_.object(); }
  Ref<GameObject> gameObject() const;
  Ref<Transform> transform() const;
  /// `gameObject()`, borrowed.
  GameObject& sceneObject() const;

  /// The scene object's.
  String name() const override;
  void setName(const String& name) override;
  String tag() const;
  void setTag(const String& tag);
  bool CompareTag(std::string_view tag) const;

  /// Runs when `AddComponent` has attached it, also to an inactive object and before `Awake`:
  /// the place to add the components that this one requires.
  virtual void OnAdded() {}
  /// The object, or one above it, has got another parent.
  virtual void OnTransformParentChanged() {}
  /// The object has gained or lost a child, or its children have changed order.
  virtual void OnTransformChildrenChanged() {}

 private:
  friend class GameObject;

  void DestroyNow() override;
  virtual void Deactivate() {}
  virtual void AnnounceDestruction() {}
  void FinishDetached();

  Ref<GameObject> gameObject_;
};

}  // namespace kr
