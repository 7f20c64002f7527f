/*
 * Links every engine object into one list, youngest first, and builds type searches, copying and
 * destruction around it. The constructor links an object in and the destructor takes it out, so
 * one that is destroyed but still referenced stays listed, and searches skip it. `Destroy` only
 * queues the object in `FrameLists`, which later comes back through `DestroyImmediate` to the
 * virtual `DestroyNow`. Scene copies are made, named and placed inside an `AuthoringScope`, so
 * that they wake complete.
 */
#include "platform/engine/scene/engine_object.h"

#include <algorithm>

#include "base/members.h"
#include "platform/engine/scene/cloner.h"
#include "platform/engine/scene/frame_lists.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

EngineObject* youngest = nullptr;
int lastInstanceId = 0;

// Null for an asset, but also for a component that is not attached; the searches below cast to
// `Component` again to tell the two apart.
Ref<GameObject> SceneObjectOf(const Ref<EngineObject>& object) {
  const Ref<Component> component = Cast<Component>(object);
  if (!component) return Cast<GameObject>(object);
  return component->isAttached() ? component->gameObject() : nullptr;
}

template <class Place>
Ref<EngineObject> Copy(const Ref<EngineObject>& original, const Place& place) {
  if (!original) throw ArgumentException("The object to instantiate is null.");
  const Ref<GameObject> source = SceneObjectOf(original);
  if (!source) return Cloner().CopyAsset(*original);

  // Open until the result is taken, so the copy has its name and pose before its behaviours wake
  // at the scope's end. Within an outer scope they sleep on until that one ends.
  const AuthoringScope authoring;
  Cloner cloner;
  const Ref<GameObject> copy = cloner.CopyHierarchy(*source);
  copy->setName(source->name() + "(Clone)");
  place(*copy->transform(), *source->transform());
  return cloner.CopyOf(*original);
}

}  // namespace

EngineObject::EngineObject() : instanceId_(++lastInstanceId), older_(youngest) {
  if (older_) older_->younger_ = this;
  youngest = this;
}

// An object with no younger neighbour heads the list, so `youngest` then steps back to the older
// one.
EngineObject::~EngineObject() {
  if (older_) older_->younger_ = younger_;
  (younger_ ? younger_->older_ : youngest) = older_;
}

void EngineObject::Destroy(const Ref<EngineObject>& object, float delay) {
  if (object) FrameLists::Get().ScheduleDestruction(object, delay);
}

void EngineObject::DestroyImmediate(const Ref<EngineObject>& object) {
  if (!object || object->beingDestroyed_) return;
  // The caller's reference may itself be a field that the destruction clears, so this one holds
  // the object until the end.
  const Ref<EngineObject> keepAlive = object;
  keepAlive->DestroyNow();
}

void EngineObject::DestroyImmediate(const Ref<EngineObject>& object, bool allowDestroyingAssets) {
  const bool isAsset = object && !Cast<GameObject>(object) && !Cast<Component>(object);
  if (isAsset && !allowDestroyingAssets) {
    Log::Error("The asset '{}' was not destroyed, since that would lose it for good.",
               object->name_);
    return;
  }
  DestroyImmediate(object);
}

void EngineObject::KeepAcrossScenes(const Ref<EngineObject>& object) {
  // Moves the root, so the object's ancestors and siblings survive too.
  if (const Ref<GameObject> sceneObject = SceneObjectOf(object)) {
    SceneManager::MoveToScene(sceneObject->transform()->root()->gameObject(),
                              SceneManager::persistentScene());
  }
}

Ref<EngineObject> EngineObject::Instantiate(const Ref<EngineObject>& original,
                                            const Ref<Transform>& parent, bool keepWorldPose) {
  return Copy(original, [&](Transform& copy, const Transform& source) {
    // Without a parent the copy takes the source's world pose: a source at local 1 under a plain
    // parent at 10 is copied to 11. With a parent and no `keepWorldPose`, the copy's local pose is
    // left to count from the new parent.
    if (!parent || keepWorldPose) copy.SetPositionAndRotation(source.position(), source.rotation());
    if (parent) copy.SetParent(parent, keepWorldPose);
  });
}

Ref<EngineObject> EngineObject::Instantiate(const Ref<EngineObject>& original,
                                            const Vector3& position, const Quaternion& rotation,
                                            const Ref<Transform>& parent) {
  return Copy(original, [&](Transform& copy, const Transform&) {
    // The parent comes first, because the pose is meant in world space: under a plain parent at 5,
    // position 7 stays 7. Parenting afterwards would keep 7 as the local position and end at 12.
    copy.SetParent(parent, false);
    copy.SetPositionAndRotation(position, rotation);
  });
}

std::vector<Ref<EngineObject>> EngineObject::AllOfType(const Type& type) {
  std::vector<Ref<EngineObject>> found;
  for (EngineObject* object = youngest; object; object = object->older_) {
    if (!object->isDestroyed() && object->GetType().IsA(type)) found.emplace_back(object);
  }
  std::reverse(found.begin(), found.end());
  return found;
}

Array<Ref<EngineObject>> EngineObject::FindObjectsOfType(const Type& type) {
  std::vector<Ref<EngineObject>> found = AllOfType(type);
  // Drops inactive scene objects, their components and unattached components; assets have no
  // active state and stay.
  std::erase_if(found, [](const Ref<EngineObject>& object) {
    const Ref<GameObject> sceneObject = SceneObjectOf(object);
    return sceneObject ? !sceneObject->activeInHierarchy() : Cast<Component>(object) != nullptr;
  });
  return Array<Ref<EngineObject>>::Of(found);
}

Ref<EngineObject> EngineObject::FindObjectOfType(const Type& type) {
  const Array<Ref<EngineObject>> found = FindObjectsOfType(type);
  return found.length() > 0 ? found[0] : nullptr;
}

Array<Ref<EngineObject>> EngineObject::FindObjectsOfType(const Type& type, bool includeInactive) {
  if (!includeInactive) return FindObjectsOfType(type);
  std::vector<Ref<EngineObject>> found = AllOfType(type);
  // A template belongs to no loaded scene, so this test leaves it out.
  std::erase_if(found, [](const Ref<EngineObject>& object) {
    const Ref<GameObject> sceneObject = SceneObjectOf(object);
    return sceneObject ? !sceneObject->scene().isLoaded() : Cast<Component>(object) != nullptr;
  });
  return Array<Ref<EngineObject>>::Of(found);
}

Ref<EngineObject> EngineObject::FindObjectOfType(const Type& type, bool includeInactive) {
  const Array<Ref<EngineObject>> found = FindObjectsOfType(type, includeInactive);
  return found.length() > 0 ? found[0] : nullptr;
}

String EngineObject::name() const {
  RequireAlive();
  return name_;
}

void EngineObject::setName(const String& name) {
  RequireAlive();
  name_ = name.text();
}

String EngineObject::ToString() const {
  return isDestroyed() ? "null" : name() + " (" + GetType().fullName() + ")";
}

void EngineObject::RequireAlive() const {
  if (isDestroyed()) {
    throw NullReferenceException("The " + GetType().name() + " has been destroyed.");
  }
}

void EngineObject::DestroyNow() {
  beingDestroyed_ = true;
  FinishDestruction();
}

// Listeners go while the object still counts as alive, and a throw there cannot keep it from being
// marked destroyed. Clearing the reflected references then breaks cycles that would hold memory;
// static fields belong to the type and are left alone.
void EngineObject::FinishDestruction() {
  Guarded([this] { DropReferences(); });
  MarkDestroyed();
  for (const Ref<FieldInfo>& field : GetType().members().fields()) {
    if (!field->isStatic() && field->fieldType().isReference()) field->SetValue(this, nullptr);
  }
}

}  // namespace kr
