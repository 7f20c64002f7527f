/*
 * Forwards a component's name, tag and transform to the scene object that owns it, and takes the
 * component apart on destruction. DestroyNow sends the last callbacks while it is still attached,
 * then FinishDetached cuts the link.
 */
#include "platform/engine/scene/component.h"

#include "platform/engine/scene/game_object.h"

namespace kr {

Ref<GameObject> Component::gameObject() const {
  return &sceneObject();
}

Ref<Transform> Component::transform() const {
  return sceneObject().transform();
}

GameObject& Component::sceneObject() const {
  if (!isAttached()) [[unlikely]] {
    // A destroyed component has lost its object too, so this check comes before the message about
    // a missing one.
    RequireAlive();
    throw NullReferenceException("The " + GetType().name() + " belongs to no scene object.");
  }
  return *gameObject_;
}

String Component::name() const {
  return isAttached() ? gameObject_->name() : Super::name();
}

void Component::setName(const String& name) {
  isAttached() ? gameObject_->setName(name) : Super::setName(name);
}

String Component::tag() const {
  return sceneObject().tag();
}

void Component::setTag(const String& tag) {
  sceneObject().setTag(tag);
}

bool Component::CompareTag(std::string_view tag) const {
  return sceneObject().CompareTag(tag);
}

void Component::DestroyNow() {
  if (isAttached() && gameObject_->transform() == this) {
    throw InvalidOperationException("A transform goes only with its scene object.");
  }
  beingDestroyed_ = true;
  Deactivate();
  AnnounceDestruction();
  FinishDetached();
}

void Component::FinishDetached() {
  if (isDestroyed()) return;
  beingDestroyed_ = true;
  FinishDestruction();
  // The link is cleared before Detach runs, and the local reference holds the owner during the
  // call.
  if (const Ref<GameObject> owner = std::exchange(gameObject_, nullptr); owner.get()) {
    owner->Detach(*this);
  }
}

}  // namespace kr
