#include "base/object.h"

#include "base/type_of.h"

namespace kr {
namespace {

// Scripts can link objects into chains of any length. Deleting those by plain recursion would
// overflow the stack, so below this depth the outermost deletion takes over.
constexpr int kDeepestDeletion = 200;

thread_local int deletionDepth = 0;
thread_local std::vector<const Object*>* postponed = nullptr;

void Delete(const Object* object) {
  if (deletionDepth == kDeepestDeletion) {
    postponed->push_back(object);
    return;
  }
  ++deletionDepth;
  delete object;
  --deletionDepth;
}

void DeleteOutermost(const Object* object) {
  std::vector<const Object*> waiting;
  postponed = &waiting;
  Delete(object);
  while (!waiting.empty()) {
    const Object* next = waiting.back();
    waiting.pop_back();
    Delete(next);
  }
  postponed = nullptr;
}

}  // namespace

Object::~Object() {
  CutWeakReferences();
}

const Type& Object::GetType() const {
  return TypeOf<Object>();
}

String Object::ToString() const {
  return GetType().fullName();
}

int Object::GetHashCode() const {
  return static_cast<int>(reinterpret_cast<uintptr_t>(this) >> 4);
}

void Object::Release() const {
  if (__atomic_sub_fetch(&owners_, 1, __ATOMIC_ACQ_REL) != 0) return;
  CutWeakReferences();
  owners_ = 1;  // A destructor that passes `this` around must not start a second deletion.
  postponed ? Delete(this) : DeleteOutermost(this);
}

bool Object::TryRetain() const {
  int32_t owners = __atomic_load_n(&owners_, __ATOMIC_RELAXED);
  while (owners > 0) {
    if (__atomic_compare_exchange_n(&owners_, &owners, owners + 1, true, __ATOMIC_RELAXED,
                                    __ATOMIC_RELAXED))
      return true;
  }
  return false;
}

void Object::CutWeakReferences() const {
  if (!anchor_) return;
  {
    const AnchorLock lock(*anchor_);
    anchor_->object = nullptr;
  }
  if (--anchor_->holders == 0) delete anchor_;
  anchor_ = nullptr;
}

}  // namespace kr
