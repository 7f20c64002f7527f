/*
 * Builds scene objects from components, decides which of them are active, delivers messages and
 * takes whole hierarchies down. An object is active when its own flag, its parent and its scene
 * allow it and it is neither being authored nor destroyed. Each change first settles these flags
 * through the hierarchy, collecting the behaviours concerned, and then calls those by execution
 * order. `components_` owns the transform, always as its first entry, while `transform_` is a
 * plain pointer to it. Authoring scopes postpone the waking of new objects until the outermost
 * scope ends.
 */
#include "platform/engine/scene/game_object.h"

#include <algorithm>

#include "base/members.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

// The type is checked before an instance is made, so an unsuitable type is never constructed.
template <class T>
Ref<T> MakeComponent(const Type& type) {
  const Ref<T> component = type.IsA(TypeOf<T>()) ? Cast<T>(type.CreateInstance()) : nullptr;
  if (!component) throw ArgumentException(type.fullName() + " cannot be added to a scene object.");
  return component;
}

// `test` may answer with a different object than the candidate, such as a child at the end of a
// path, so the answer must be active as well. Candidates come oldest first, and the first match
// wins.
template <class Test>
Ref<GameObject> FindActive(const Test& test) {
  for (const Ref<EngineObject>& each : EngineObject::AllOfType(TypeOf<GameObject>())) {
    const Ref<GameObject> candidate = Cast<GameObject>(each);
    if (!candidate->activeInHierarchy()) continue;
    if (Ref<GameObject> found = test(candidate); found && found->activeInHierarchy()) return found;
  }
  return nullptr;
}

}  // namespace

Ref<GameObject> GameObject::Create(const String& name, const Type& transformType) {
  const Ref<GameObject> object = CreateTemplate(name, transformType);
  // Marked before it joins the scene, since joining would otherwise be enough to make it active.
  if (AuthoringScope::innermost_) {
    object->beingAuthored_ = true;
    AuthoringScope::innermost_->created_.push_back(object);
  }
  SceneManager::MoveToScene(object, SceneManager::activeScene());
  return object;
}

// With no scene its handle stays 0, which keeps a root and all below it inactive. The transform is
// attached before anything else and so gets index 0, where `ReplaceTransform` expects it.
Ref<GameObject> GameObject::CreateTemplate(const String& name, const Type& transformType) {
  const Ref<Transform> transform = MakeComponent<Transform>(transformType);
  const Ref<GameObject> object = New<GameObject>(Key());
  object->setName(name);
  object->transform_ = transform.get();
  object->Attach(transform);
  return object;
}

Ref<GameObject> GameObject::Find(std::string_view path) {
  const bool fromRoot = path.starts_with('/');
  // The flag counts as 0 or 1 characters. "/Arm/Hand" becomes "Arm/Hand", then `first` is "Arm"
  // and `rest` starts at 4 with "Hand". For "Arm" alone the start is capped at the length 3, which
  // leaves `rest` empty.
  path.remove_prefix(fromRoot);
  const std::string_view first = path.substr(0, path.find('/'));
  const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
  return FindActive([&](const Ref<GameObject>& object) -> Ref<GameObject> {
    // A null answer lets the search go on, so a second "Arm" is tried when the first has no
    // "Hand".
    if (object->name_ != first || (fromRoot && object->transform_->parent_)) return nullptr;
    const Ref<Transform> found = object->transform_->Find(rest);
    return found ? found->gameObject() : nullptr;
  });
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
  return FindActive(
      [&](const Ref<GameObject>& object) { return object->tag_ == tag ? object : nullptr; });
}

Array<Ref<GameObject>> GameObject::FindAllWithTag(std::string_view tag) {
  std::vector<Ref<GameObject>> found;
  for (const Ref<EngineObject>& each : EngineObject::AllOfType(TypeOf<GameObject>())) {
    const Ref<GameObject> candidate = Cast<GameObject>(each);
    if (candidate->activeInHierarchy() && candidate->tag_ == tag) found.push_back(candidate);
  }
  return Array<Ref<GameObject>>::Of(found);
}

int GameObject::componentCount() const {
  RequireAlive();
  return static_cast<int>(components_.size());
}

Ref<Component> GameObject::GetComponentAtIndex(int index) const {
  RequireAlive();
  return components_[CheckIndex(index, components_.size())];
}

int GameObject::GetComponentIndex(const Ref<Component>& component) const {
  RequireAlive();
  const auto found = std::find(components_.begin(), components_.end(), component);
  return found == components_.end() ? -1 : static_cast<int>(found - components_.begin());
}

Ref<Transform> GameObject::transform() const {
  RequireAlive();
  return transform_;
}

Ref<Component> GameObject::AddComponent(const Type& type) {
  return Add(MakeComponent<Component>(type), [] {});
}

// Runs `OnAdded`, then `author`, and only then lets a behaviour wake, so its fields are set by the
// time its callbacks run.
Ref<Component> GameObject::Add(const Ref<Component>& component, FunctionRef<void()> author) {
  RequireAlive();
  if (isBeingDestroyed()) throw InvalidOperationException("The object is being destroyed.");
  const Ref<GameObject> keepAlive = this;

  if (const Ref<Transform> replacement = Cast<Transform>(component)) {
    // An object whose transform already is of the requested kind keeps it; the new instance is
    // dropped and `author` is not called.
    if (transform_->GetType().IsA(replacement->GetType())) return transform_;
    ReplaceTransform(replacement);
  } else {
    Attach(component);
  }
  Guarded([&] { component->OnAdded(); });
  author();
  if (const Ref<Behaviour> behaviour = Cast<Behaviour>(component)) behaviour->SyncState();
  return component;
}

void GameObject::Attach(const Ref<Component>& component) {
  component->gameObject_ = this;
  components_.push_back(component);
}

void GameObject::Detach(const Component& component) {
  std::erase(components_, &component);
}

void GameObject::ReplaceTransform(const Ref<Transform>& replacement) {
  // `components_` held the owning reference, so this one keeps the old transform alive while its
  // pose and hierarchy are taken over.
  const Ref<Transform> replaced = transform_;
  replacement->gameObject_ = this;
  components_.front() = replacement;
  transform_ = replacement.get();
  replacement->TakeOver(*replaced);
  replaced->FinishDetached();
}

bool GameObject::activeSelf() const {
  RequireAlive();
  return activeSelf_;
}

// Sets only the object's own wish: under an inactive parent, `true` wakes nothing until the parent
// becomes active.
void GameObject::SetActive(bool active) {
  RequireAlive();
  activeSelf_ = active;
  RefreshActivation();
}

int GameObject::layer() const {
  RequireAlive();
  return layer_;
}

// Layers run from 0 to 31; the index is checked before the field changes.
void GameObject::setLayer(int layer) {
  RequireAlive();
  layer_ = static_cast<int>(CheckIndex(layer, kLayerCount));
}

String GameObject::tag() const {
  RequireAlive();
  return tag_;
}

void GameObject::setTag(const String& tag) {
  RequireAlive();
  tag_ = tag.value();
}

bool GameObject::CompareTag(std::string_view tag) const {
  RequireAlive();
  return tag_ == tag;
}

bool GameObject::isStatic() const {
  RequireAlive();
  return static_;
}

void GameObject::setStatic(bool isStatic) {
  RequireAlive();
  static_ = isStatic;
}

bool GameObject::SendRequiredMessage(std::string_view method, const Ref<Object>& argument,
                                     SearchScope scope) const {
  const bool received = SendMessage(method, argument, scope);
  if (!received) Log::Error("No component of '{}' has a method '{}'.", name(), method);
  return received;
}

bool GameObject::SendMessage(std::string_view method, const Ref<Object>& argument,
                             SearchScope scope, bool includeInactive) const {
  bool received = false;
  for (const Ref<Component>& component :
       FindComponents(*this, TypeOf<Component>(), scope, includeInactive)) {
    // An earlier receiver may have destroyed this component or, for the next check, deactivated
    // its object.
    if (!component) continue;
    if (!includeInactive && !component->sceneObject().activeInHierarchy()) continue;
    Ref<Object> arguments[] = {argument};
    // Offers one argument first, even a null one, and then none. The first fit ends the loop, so a
    // component with both forms is called once.
    for (const MethodInfo::Arguments offered : {MethodInfo::Arguments(arguments), {}}) {
      const MethodInfo* receiver = component->GetType().members().FindMethodFor(method, offered);
      if (!receiver) continue;
      // Set before the call, so a method that throws still counts as having received the message.
      received = true;
      Guarded([&] { receiver->Invoke(component.get(), offered); });
      break;
    }
  }
  return received;
}

// Passes the scene down the hierarchy but leaves the active flags as they are.
void GameObject::JoinScene(Scene scene) {
  scene_ = scene;
  for (const Ref<Transform>& child : transform_->children_) child->sceneObject().JoinScene(scene);
}

void GameObject::RefreshActivation() {
  // All flags first, so that every callback sees the whole hierarchy in its new state.
  std::vector<Ref<Behaviour>> affected;
  UpdateActiveFlags(affected);
  SyncBehaviours(std::move(affected));
}

void GameObject::UpdateActiveFlags(std::vector<Ref<Behaviour>>& affected) {
  const Transform* parent = transform_->parent_;
  const bool active = activeSelf_ && !beingAuthored_ && !isBeingDestroyed() &&
                      (parent ? parent->sceneObject().activeInHierarchy_ : scene_.handle != 0);
  // Children depend on this object only through this flag, so if it has not changed their subtree
  // can be skipped. A child switched off by itself stays false when its parent wakes, and nothing
  // below it is visited.
  if (std::exchange(activeInHierarchy_, active) == active) return;

  for (const Ref<Component>& component : components_) {
    if (Ref<Behaviour> behaviour = Cast<Behaviour>(component)) affected.push_back(behaviour);
  }
  for (const Ref<Transform>& child : transform_->children_) {
    child->sceneObject().UpdateActiveFlags(affected);
  }
}

// The stable sort keeps the collected order on a tie, which puts a parent's behaviours before its
// children's.
void GameObject::SyncBehaviours(std::vector<Ref<Behaviour>> behaviours) {
  std::stable_sort(behaviours.begin(), behaviours.end(), [](const auto& left, const auto& right) {
    return left->executionOrder() < right->executionOrder();
  });
  for (const Ref<Behaviour>& behaviour : behaviours) behaviour->SyncState();
}

void GameObject::DestroyNow() {
  // Once marked, the hierarchy can neither gain nor lose members, whatever the callbacks try.
  std::vector<Ref<GameObject>> hierarchy;
  MarkForDestruction(hierarchy);
  // Holds its own references, because the component lists may change while callbacks run and
  // components are detached.
  std::vector<Ref<Component>> doomed;
  for (const Ref<GameObject>& object : hierarchy) {
    doomed.insert(doomed.end(), object->components_.begin(), object->components_.end());
  }

  // The mark makes every object here inactive, so behaviours are switched off before their
  // destruction is announced.
  RefreshActivation();
  for (const Ref<Component>& component : doomed) component->AnnounceDestruction();
  if (isDestroyed()) return;  // A callback destroyed an ancestor, and with it all of this.

  // Fetched now, since unlinking the transforms clears `parent_`. For A with component X and child
  // B with Y, the list is A's transform, X, B's transform, Y, and is finished from Y back to A's
  // transform.
  const Ref<Transform> parent = transform_->parent_;
  // Backwards: children go before their parents, and each transform after its other components.
  std::for_each(doomed.rbegin(), doomed.rend(), [](const Ref<Component>& component) {
    if (const Ref<Transform> transform = Cast<Transform>(component)) {
      transform->Unlink();
      transform->parent_ = nullptr;
    }
    component->FinishDetached();
  });
  for (const Ref<GameObject>& object : hierarchy) {
    object->transform_ = nullptr;
    object->FinishDestruction();
  }
  // Told last, so that whoever listens finds the hierarchy completely gone.
  if (parent) parent->AnnounceChildrenChanged();
}

// Marks the components as well as the objects, so that destroying one of them from a callback is
// ignored.
void GameObject::MarkForDestruction(std::vector<Ref<GameObject>>& hierarchy) {
  beingDestroyed_ = true;
  for (const Ref<Component>& component : components_) component->beingDestroyed_ = true;
  hierarchy.emplace_back(this);
  for (const Ref<Transform>& child : transform_->children_) {
    child->sceneObject().MarkForDestruction(hierarchy);
  }
}

AuthoringScope::AuthoringScope() : outer_(std::exchange(innermost_, this)) {}

// A nested scope hands its objects outward, and only the outermost one wakes them. Scopes must
// therefore end in the reverse order of their creation.
AuthoringScope::~AuthoringScope() {
  innermost_ = outer_;
  if (outer_) {
    outer_->created_.insert(outer_->created_.end(), created_.begin(), created_.end());
    return;
  }
  // Destroyed objects compare equal to null, so those that did not survive the authoring drop out
  // here.
  std::erase(created_, nullptr);
  // All marks are lifted before any flag is worked out, otherwise a child still marked would stay
  // asleep when its parent's update reaches it. A child that comes before its parent in the list
  // is picked up through the parent, and the unchanged flag keeps it from being collected twice.
  for (const Ref<GameObject>& object : created_) object->beingAuthored_ = false;
  std::vector<Ref<Behaviour>> affected;
  for (const Ref<GameObject>& object : created_) object->UpdateActiveFlags(affected);
  GameObject::SyncBehaviours(std::move(affected));
}

}  // namespace kr
