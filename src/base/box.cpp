/*
 * Keeps values of up to 48 bytes inside the box and larger ones on the heap.
 */
#include "base/box.h"

namespace kr {

Box::Box(const Type& type, const void* value) : type_(type) {
  const ValueOps& ops = type.ops();
  data_ = ops.size <= sizeof(smallValue_) ? smallValue_ : operator new(ops.size);
  // Assignment needs a constructed target, so this comes first even when a value follows.
  ops.construct(data_);
  if (value) ops.assign(data_, value);
}

Box::~Box() {
  type_.ops().destroy(data_);
  if (data_ != smallValue_) operator delete(data_);
}

Box* Box::From(Object* object) {
  return object && !object->GetType().isReference() ? static_cast<Box*>(object) : nullptr;
}

bool Box::Equals(const Object* other) const {
  return other && &other->GetType() == &type_ && type_.ops().equals(data_, From(other)->data_);
}

}  // namespace kr
