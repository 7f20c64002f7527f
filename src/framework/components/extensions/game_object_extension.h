#pragma once

#include "base/ref.h"
#include "base/type.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"

namespace kr {

class Component;
class GameObject;
class Transform;

/// Lets a script do to a scene object in one call what would take several. Each ignores a missing
/// or destroyed object; a parent object, though, must be there.
struct GameObjectExtension {
  static constexpr TypeDecl kType = DeclareStaticClass("GameObjectExtension", Module::Framework);

  static void SetLocalPosition(const Ref<GameObject>& object, Vector3 position);
  static void SetLocalRotation(const Ref<GameObject>& object, Quaternion rotation);
  static void SetLocalScale(const Ref<GameObject>& object, Vector3 scale);
  /// Both keep its place in the world. Only the transform may be null.
  static void SetParent(const Ref<GameObject>& object, const Ref<GameObject>& parent);
  static void SetParent(const Ref<GameObject>& object, const Ref<Transform>& parent);
  /// Of its descendants too.
  static void SetLayer(const Ref<GameObject>& object, int layer);
  /// None for a null type or object.
  static Ref<Component> GetComponentOrAdd(const Ref<GameObject>& object, Ref<const Type> type);
};

}  // namespace kr
