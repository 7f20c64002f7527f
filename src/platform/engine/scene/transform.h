#pragma once

#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/component.h"

namespace kr {

enum class Space { World, Self };

constexpr TypeDecl DeclareType(Space) {
  return DeclareEnum("Engine.Space", Module::Engine);
}

/// A scene object's place: its pose relative to its parent, and its children in order.
/// World values are worked out on demand.
class Transform : public Extends<Transform, Component> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Transform", Module::Engine);
  static void Reflect(MemberTable& members);

  /// Hierarchies are walked by recursion, so their depth is limited.
  static constexpr int kDeepestHierarchy = 256;

  /// A kind of transform that derives its position from something else overrides these two.
  virtual Vector3 localPosition() const;
  virtual void setLocalPosition(const Vector3& position);
  Quaternion localRotation() const;
  void setLocalRotation(const Quaternion& rotation);
  Vector3 localEulerAngles() const { return localRotation().eulerAngles(); }
  void setLocalEulerAngles(const Vector3& angles) { setLocalRotation(Quaternion::Euler(angles)); }
  Vector3 localScale() const;
  void setLocalScale(const Vector3& scale);

  Vector3 position() const;
  void setPosition(const Vector3& position);
  Quaternion rotation() const;
  void setRotation(const Quaternion& rotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(const Vector3& angles) { setRotation(Quaternion::Euler(angles)); }
  /// The product of the scales up the hierarchy; exact unless rotations skew it.
  Vector3 worldScale() const;
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  /// These turn the transform the shortest way; `setForward` keeps it upright instead.
  void setRight(const Vector3& direction);
  void setUp(const Vector3& direction);
  void setForward(const Vector3& direction);
  void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  void GetPositionAndRotation(Vector3& position, Quaternion& rotation) const;
  void GetLocalPositionAndRotation(Vector3& position, Quaternion& rotation) const;

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  /// Rotated and scaled.
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;
  /// Only rotated.
  Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
  Vector3 InverseTransformDirection(const Vector3& direction) const;

  void Translate(const Vector3& offset, Space space = Space::Self);
  /// Along the axes of `relativeTo`, or of the world for null.
  void Translate(const Vector3& offset, const Ref<Transform>& relativeTo);
  void Rotate(const Vector3& eulerAngles, Space space = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());
  void LookAtTransform(const Ref<Transform>& target, const Vector3& worldUp = Vector3::up());

  /// Set by every change of the pose or the parent, here or above; only the caller clears it.
  bool hasChanged() const;
  void setHasChanged(bool changed);

  Ref<Transform> parent() const;
  void setParent(const Ref<Transform>& parent) { SetParent(parent); }
  /// Null makes it a root. Throws for a parent inside its own hierarchy.
  void SetParent(const Ref<Transform>& parent, bool keepWorldPose = true);
  Ref<Transform> root() const;
  /// True for itself too.
  bool IsChildOf(const Ref<Transform>& ancestor) const;

  /// Copy the list before a loop that runs callbacks.
  const std::vector<Ref<Transform>>& children() const;
  int childCount() const { return static_cast<int>(children().size()); }
  Ref<Transform> GetChild(int index) const;
  /// A child by name, or a descendant by a path such as "Arm/Hand"; null if there is none.
  Ref<Transform> Find(std::string_view path) const;
  void DetachChildren();
  /// The transforms of the whole hierarchy that this one belongs to, its root's included.
  int hierarchyCount() const;
  /// Room that the hierarchy keeps for its transforms; never less than their count. Only kept,
  /// since children are held one by one.
  int hierarchyCapacity() const;
  void setHierarchyCapacity(int capacity);

  int siblingIndex() const;
  /// An index outside the siblings means the last place.
  void setSiblingIndex(int index);
  void SetAsFirstSibling() { setSiblingIndex(0); }
  void SetAsLastSibling() { setSiblingIndex(-1); }

 private:
  friend class GameObject;
  friend class SceneManager;

  /// The parent's children or the scene's roots; null for the root of a template.
  std::vector<Ref<Transform>>* siblings() const;
  void Unlink();
  void TakeOver(Transform& replaced);
  void CheckCanJoin(const Transform& parent) const;
  int Height() const;
  void AnnounceChildrenChanged();
  void MarkChanged();
  int CountBelow() const;

  Vector3 localPosition_;
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  int capacity_ = 0;
  std::vector<Ref<Transform>> children_;
  bool changed_ = true;
};

}  // namespace kr
