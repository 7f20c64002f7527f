/*
 * Manages the anchor that an object shares with its weak handles, deleted by whichever handle
 * drops the last holder.
 */
#include "base/ref.h"

namespace kr {

WeakHandle::WeakHandle(const Object* object) {
  if (!object) return;
  // The object itself counts as one holder of its anchor.
  if (!object->anchor_) object->anchor_ = new Object::Anchor{const_cast<Object*>(object), 1, {}};
  anchor_ = object->anchor_;
  ++anchor_->holders;
}

WeakHandle::WeakHandle(const WeakHandle& other) : anchor_(other.anchor_) {
  if (anchor_) ++anchor_->holders;
}

WeakHandle::~WeakHandle() {
  if (anchor_ && --anchor_->holders == 0) delete anchor_;
}

Handle WeakHandle::Lock() const {
  if (!anchor_) return {};
  const Object::AnchorLock lock(*anchor_);
  Object* object = anchor_->object;
  // TryRetain has already taken the share, so Adopt must not count it again.
  return object && object->TryRetain() ? Handle::Adopt(object) : Handle();
}

}  // namespace kr
