/*
 * Keeps one node of a scene tree: a local pose, a pointer to its parent and an ordered list of its
 * children. World values are worked out by recursion through `parent_`; the world setters convert
 * into the parent's space and end in the local setters, which mark the subtree as changed. A move
 * has to keep `parent_` and the list that `siblings()` picks by it in agreement, so the order of
 * steps in `SetParent`, `setSiblingIndex` and `TakeOver` matters.
 */
#include "platform/engine/scene/transform.h"

#include <algorithm>

#include "base/members.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

/// An axis that is scaled to nothing gives 0.
Vector3 Unscale(const Vector3& vector, const Vector3& scale) {
  // A plain division by 0 would put an infinity or NaN into the result. So (6, 4, 5) over (2, 0,
  // 1) gives (3, 0, 5).
  const auto divide = [](float value, float by) { return by == 0 ? 0 : value / by; };
  return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

void Announce(const std::vector<Ref<Component>>& components, void (Component::*callback)()) {
  for (const Ref<Component>& component : components) {
    // An earlier callback may destroy a component later in the list, so each one is tested just
    // before its own call.
    if (component && !component->isBeingDestroyed()) Guarded([&] { (*component.*callback)(); });
  }
}

}  // namespace

void Transform::Reflect(MemberTable& members) {
  members.Field<&Transform::localPosition_>("localPosition");
  members.Field<&Transform::localRotation_>("localRotation");
  members.Field<&Transform::localScale_>("localScale");
}

Vector3 Transform::localPosition() const {
  RequireAlive();
  return localPosition_;
}

void Transform::setLocalPosition(const Vector3& position) {
  RequireAlive();
  localPosition_ = position;
  MarkChanged();
}

Quaternion Transform::localRotation() const {
  RequireAlive();
  return localRotation_;
}

void Transform::setLocalRotation(const Quaternion& rotation) {
  RequireAlive();
  localRotation_ = rotation.normalized();
  MarkChanged();
}

Vector3 Transform::localScale() const {
  RequireAlive();
  return localScale_;
}

void Transform::setLocalScale(const Vector3& scale) {
  RequireAlive();
  localScale_ = scale;
  MarkChanged();
}

// The parent alone decides where the local position lands; this transform's own rotation and scale
// play no part. `localPosition()` is called rather than the field read, so that an override
// counts.
Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition()) : localPosition();
}

void Transform::setPosition(const Vector3& position) {
  setLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation();
}

void Transform::setRotation(const Quaternion& rotation) {
  // Solves parent * local = world for the local rotation, hence the inverse on the left.
  setLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::worldScale() const {
  return parent_ ? Vector3::Scale(parent_->worldScale(), localScale_) : localScale();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  setPosition(position);
  setRotation(rotation);
}

void Transform::GetPositionAndRotation(Vector3& position, Quaternion& rotation) const {
  position = this->position();
  rotation = this->rotation();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  setLocalPosition(position);
  setLocalRotation(rotation);
}

void Transform::setRight(const Vector3& direction) {
  setRotation(Quaternion::FromToRotation(Vector3::right(), direction));
}

void Transform::setUp(const Vector3& direction) {
  setRotation(Quaternion::FromToRotation(Vector3::up(), direction));
}

void Transform::setForward(const Vector3& direction) {
  setRotation(Quaternion::LookRotation(direction, Vector3::up()));
}

Matrix4x4 Transform::localToWorldMatrix() const {
  const Matrix4x4 local = Matrix4x4::TRS(localPosition(), localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

// Scales, rotates, then moves, one level at a time up to the root. With position (1, 0, 0), scale
// 2 and no rotation, (2, 0, 0) becomes (5, 0, 0) in the parent's space.
Vector3 Transform::TransformPoint(const Vector3& point) const {
  const Vector3 inParent = localPosition() + localRotation_ * Vector3::Scale(point, localScale_);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes `TransformPoint` in reverse, the ancestors first. The example there runs back as 5 - 1 =
// 4 and 4 / 2 = 2; an axis with scale 0 gives 0.
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(point) : point;
  return Unscale(Quaternion::Inverse(localRotation_) * (inParent - localPosition()), localScale_);
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
  const Vector3 inParent = localRotation() * Vector3::Scale(vector, localScale_);
  return parent_ ? parent_->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformVector(vector) : vector;
  return Unscale(Quaternion::Inverse(localRotation()) * inParent, localScale_);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(rotation()) * direction;
}

void Transform::Translate(const Vector3& offset, Space space) {
  setPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Translate(const Vector3& offset, const Ref<Transform>& relativeTo) {
  setPosition(position() + (relativeTo ? relativeTo->TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& eulerAngles, Space space) {
  const Quaternion turn = Quaternion::Euler(eulerAngles);
  space == Space::Self ? setLocalRotation(localRotation() * turn) : setRotation(turn * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
  const Vector3 worldAxis = space == Space::Self ? TransformDirection(axis) : axis;
  setRotation(Quaternion::AngleAxis(degrees, worldAxis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  // Both arguments are worked out from the old pose. Half a turn about the y axis through (1, 0,
  // 0) takes (3, 0, 0) to (-1, 0, 0), as the offset 2 becomes -2.
  SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  const Vector3 direction = target - position();
  if (direction.sqrMagnitude() > 0) setRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAtTransform(const Ref<Transform>& target, const Vector3& worldUp) {
  if (!target) throw NullReferenceException("There is no transform to look at.");
  LookAt(target->position(), worldUp);
}

bool Transform::hasChanged() const {
  RequireAlive();
  return changed_;
}

void Transform::setHasChanged(bool changed) {
  RequireAlive();
  changed_ = changed;
}

Ref<Transform> Transform::parent() const {
  RequireAlive();
  return parent_;
}

// Checks first, then reads the old world pose, relinks, restores the pose and runs the callbacks.
// `CheckCanJoin` throws before the first change, so a refused parent leaves the tree as it was.
void Transform::SetParent(const Ref<Transform>& parent, bool keepWorldPose) {
  const Ref<GameObject> object = gameObject();
  const Ref<Transform> oldParent = parent_;
  const Ref<Transform> newParent = parent ? parent : nullptr;
  if (newParent == oldParent || object->isBeingDestroyed()) return;
  if (newParent) CheckCanJoin(*newParent);

  const Vector3 keptPosition = keepWorldPose ? position() : Vector3();
  const Quaternion keptRotation = rotation();
  const Vector3 keptScale = worldScale();

  // `siblings()` goes by `parent_` and the scene, so the old list is left before either changes
  // and the new one joined after both. A transform that becomes a root stays in its present scene.
  Unlink();
  parent_ = newParent.get();
  if (parent_) object->JoinScene(parent_->sceneObject().scene());
  if (auto* list = siblings()) list->emplace_back(this);

  if (keepWorldPose) {
    SetPositionAndRotation(keptPosition, keptRotation);
    // Neither setter above uses this scale, so it can come after them. A kept scale of (6, 6, 6)
    // under a parent of (2, 2, 2) is stored as (3, 3, 3).
    localScale_ = parent_ ? Unscale(keptScale, parent_->worldScale()) : keptScale;
  }
  MarkChanged();

  // Collected before the activation is refreshed and any callback runs, so that changes they make
  // to the tree don't alter who is told.
  const auto moved = object->GetComponentsInChildren<Component>(true);
  object->RefreshActivation();
  Announce(moved, &Component::OnTransformParentChanged);
  if (oldParent) oldParent->AnnounceChildrenChanged();
  if (newParent) newParent->AnnounceChildrenChanged();
}

Ref<Transform> Transform::root() const {
  RequireAlive();
  return parent_ ? parent_->root() : const_cast<Transform*>(this);
}

bool Transform::IsChildOf(const Ref<Transform>& ancestor) const {
  return ancestor == this || (parent_ && parent_->IsChildOf(ancestor));
}

const std::vector<Ref<Transform>>& Transform::children() const {
  RequireAlive();
  return children_;
}

Ref<Transform> Transform::GetChild(int index) const {
  return children_[CheckIndex(index, children().size())];
}

// Takes one name at a time and looks only at direct children: "Arm/Hand" asks a child named Arm
// for its child Hand. If siblings share a name, the next is tried when the rest of the path isn't
// below the first. An empty path gives the transform itself, so "Arm/" finds Arm.
Ref<Transform> Transform::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Transform*>(this);
  const size_t slash = path.find('/');
  for (const Ref<Transform>& child : children()) {
    if (child->name() != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    if (Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Transform::DetachChildren() {
  for (const Ref<Transform>& child : std::vector(children())) {
    if (child) child->SetParent(nullptr);
  }
}

int Transform::hierarchyCount() const {
  return root()->CountBelow() + 1;
}

int Transform::CountBelow() const {
  int count = 0;
  for (const Ref<Transform>& child : children_) count += child->CountBelow() + 1;
  return count;
}

int Transform::siblingIndex() const {
  const auto* list = siblings();
  return list ? static_cast<int>(std::find(list->begin(), list->end(), this) - list->begin()) : 0;
}

void Transform::setSiblingIndex(int index) {
  auto* list = siblings();
  if (!list || sceneObject().isBeingDestroyed()) return;
  Unlink();
  // The index counts places in the list without this transform. Moving A to 2 in [A, B, C] leaves
  // [B, C], whose end is 2, and gives [B, C, A].
  list->emplace(index < 0 || index > std::ssize(*list) ? list->end() : list->begin() + index, this);
  if (parent_) parent_->AnnounceChildrenChanged();
}

std::vector<Ref<Transform>>* Transform::siblings() const {
  return parent_ ? &parent_->children_ : SceneManager::RootsOf(sceneObject().scene());
}

void Transform::Unlink() {
  auto* list = siblings();
  if (!list) return;
  // From the back: what was made last is usually moved or destroyed first.
  const auto found = std::find(list->rbegin(), list->rend(), this);
  // A reverse iterator's `base()` lies one place after its element; stepping once first makes
  // `erase` hit the element itself.
  if (found != list->rend()) list->erase(std::next(found).base());
}

void Transform::TakeOver(Transform& replaced) {
  // Read before `replaced` loses its parent and set after this transform has gained it, since an
  // override may derive the position from other state. The base setter also marks the whole
  // subtree as changed.
  const Vector3 keptPosition = replaced.localPosition();
  // Has to come before the parent is cleared, because `replaced` finds its list through it.
  if (auto* list = replaced.siblings()) (*list)[replaced.siblingIndex()] = this;
  parent_ = std::exchange(replaced.parent_, nullptr);
  children_ = std::exchange(replaced.children_, {});
  for (const Ref<Transform>& child : children_) child->parent_ = this;
  localRotation_ = replaced.localRotation_;
  localScale_ = replaced.localScale_;
  setLocalPosition(keptPosition);
}

void Transform::CheckCanJoin(const Transform& parent) const {
  if (parent.sceneObject().isBeingDestroyed()) {
    throw InvalidOperationException("The new parent is being destroyed.");
  }
  // `Height()` counts this transform too, and the loop adds one for each transform from the new
  // parent up to its root. A subtree of height 2 under a parent on the third level gives 2 + 3 =
  // 5.
  int depth = Height();
  for (const Transform* above = &parent; above; above = above->parent_, ++depth) {
    if (above == this) throw ArgumentException("A transform cannot lie below itself.");
  }
  if (depth > kDeepestHierarchy) throw InvalidOperationException("The hierarchy is too deep.");
}

int Transform::Height() const {
  int below = 0;
  for (const Ref<Transform>& child : children_) below = std::max(below, child->Height());
  return below + 1;
}

// Goes on below transforms that are already marked, because a caller may have cleared the flag on
// one further down.
void Transform::MarkChanged() {
  changed_ = true;
  for (const Ref<Transform>& child : children_) child->MarkChanged();
}

void Transform::AnnounceChildrenChanged() {
  if (isAttached()) Announce(GetComponents<Component>(), &Component::OnTransformChildrenChanged);
}

void Transform::GetLocalPositionAndRotation(Vector3& position, Quaternion& rotation) const {
  position = localPosition();
  rotation = localRotation();
}

// Only the root's value counts, so a transform that joins another hierarchy brings no capacity
// along. With 10 kept and 12 transforms the answer is 12.
int Transform::hierarchyCapacity() const {
  return std::max(root()->capacity_, hierarchyCount());
}

void Transform::setHierarchyCapacity(int capacity) {
  if (capacity < hierarchyCount()) {
    throw ArgumentOutOfRangeException("The capacity cannot be less than the hierarchy's count.");
  }
  root()->capacity_ = capacity;
}

}  // namespace kr
