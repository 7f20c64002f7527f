#pragma once

#include "base/array.h"

namespace kr {

class Cloner;
class MemberTable;
class Transform;
struct Quaternion;
struct Vector3;

/// The base of scene objects, components and assets: things with a name that can be destroyed
/// while references to them remain. A destroyed object stays addressable, tests as null, and
/// throws from the members that need what it has dropped. Main thread only.
/// Marks that say how tools treat an object. The engine keeps them for the scripts; only
/// `DontUnloadUnusedAsset` changes what it does.
enum class HideFlags {
  None = 0,
  HideInHierarchy = 1,
  HideInInspector = 2,
  DontSaveInEditor = 4,
  NotEditable = 8,
  DontSaveInBuild = 16,
  DontUnloadUnusedAsset = 32,
  DontSave = 52,
  HideAndDontSave = 61,
};

constexpr TypeDecl DeclareType(HideFlags) {
  return DeclareEnum("Engine.HideFlags", Module::Engine);
}

class EngineObject : public Extends<EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.EngineObject", Module::Engine);

  EngineObject();
  EngineObject(const EngineObject&) = delete;
  EngineObject& operator=(const EngineObject&) = delete;
  ~EngineObject() override;

  /// Destroys the object once `delay` seconds have passed, after that frame's late update.
  /// Both ignore null and what is destroyed already.
  static void Destroy(const Ref<EngineObject>& object, float delay = 0);
  static void DestroyImmediate(const Ref<EngineObject>& object);
  /// The same, but an asset is destroyed only when that is allowed: otherwise it logs an error.
  static void DestroyImmediate(const Ref<EngineObject>& object, bool allowDestroyingAssets);

  /// Lets the object's hierarchy survive scene loads.
  static void KeepAcrossScenes(const Ref<EngineObject>& object);

  /// A copy of an asset, or of a scene object or a component with its whole hierarchy. Copies
  /// wake only when all their authored fields are set.
  static Ref<EngineObject> Instantiate(const Ref<EngineObject>& original,
                                       const Ref<Transform>& parent = nullptr,
                                       bool keepWorldPose = false);
  static Ref<EngineObject> Instantiate(const Ref<EngineObject>& original, const Vector3& position,
                                       const Quaternion& rotation,
                                       const Ref<Transform>& parent = nullptr);

  template <class T, class... Placement>
  static Ref<T> Instantiate(const Ref<T>& original, const Placement&... placement) {
    const Ref<EngineObject> untyped = original;
    return Cast<T>(Instantiate(untyped, placement...));
  }

  /// Every live object of the type, oldest first: assets, templates and inactive ones too.
  static std::vector<Ref<EngineObject>> AllOfType(const Type& type);
  /// The same without the scene objects and components that are not active.
  static Array<Ref<EngineObject>> FindObjectsOfType(const Type& type);
  static Ref<EngineObject> FindObjectOfType(const Type& type);
  /// With `includeInactive`, also the inactive ones that are in a scene, but still no templates.
  static Array<Ref<EngineObject>> FindObjectsOfType(const Type& type, bool includeInactive);
  static Ref<EngineObject> FindObjectOfType(const Type& type, bool includeInactive);

  template <class T>
  static Ref<T> FindObjectOfType() {
    return Cast<T>(FindObjectOfType(TypeOf<T>()));
  }

  virtual String name() const;
  virtual void setName(const String& name);

  /// Positive, and never given to another object.
  int instanceId() const { return instanceId_; }

  HideFlags hideFlags() const { return hideFlags_; }
  void setHideFlags(HideFlags flags) { hideFlags_ = flags; }

  /// True from the moment its destruction begins, while callbacks can still use it.
  bool isBeingDestroyed() const { return beingDestroyed_; }

  String ToString() const override;
  int GetHashCode() const override { return instanceId_; }

  /// Throws a null-reference exception if the object has been destroyed.
  void RequireAlive() const;

 protected:
  /// Lets go of listeners and whatever else could keep a cycle alive; overriders call their base.
  /// Runs once, last in the destruction. Reflected reference fields are cleared without it.
  virtual void DropReferences() {}

  /// Takes over what `Reflect` does not list. Runs on a fresh copy, after its listed fields.
  virtual void CopyFrom(const EngineObject& /*original*/) {}

 private:
  friend class Cloner;
  friend class Component;
  friend class GameObject;
  friend class Transform;

  virtual void DestroyNow();
  void FinishDestruction();

  std::string name_;
  int instanceId_;
  HideFlags hideFlags_ = HideFlags::None;
  bool beingDestroyed_ = false;
  EngineObject* older_ = nullptr;
  EngineObject* younger_ = nullptr;
};

}  // namespace kr
