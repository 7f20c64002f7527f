#include "base/delegate.h"

#include <algorithm>

#include "base/checks.h"

namespace kr {
namespace {

using Parts = std::vector<Ref<DelegateObject>>;

Parts Flatten(const Handle& handle) {
  auto* callback = static_cast<DelegateObject*>(handle.object());
  return callback->parts().empty() ? Parts{callback} : callback->parts();
}

Handle Join(const Type& type, Parts parts) {
  if (parts.size() > 1) return New<DelegateObject>(type, std::move(parts));
  return parts.empty() ? Handle() : parts.front();
}

}  // namespace

template <>
const Type& TypeOf<DelegateObject>() {
  static const Type& type =
      Type::Define({DelegateObject::kType, &detail::kHandleOps, &Type::DelegateBase});
  return type;
}

DelegateObject::DelegateObject(const Type& type, Handle target, ErasedFunction function)
    : type_(type), target_(std::move(target)), function_(function) {}

DelegateObject::DelegateObject(const Type& type, Parts parts)
    : type_(type), parts_(std::move(parts)) {}

Handle DelegateObject::Combine(const Handle& first, const Handle& second) {
  if (!first || !second) return first ? first : second;
  Parts parts = Flatten(first);
  const Parts added = Flatten(second);
  CheckCount(static_cast<int64_t>(parts.size() + added.size()), sizeof(Handle));
  parts.insert(parts.end(), added.begin(), added.end());
  return Join(first.object()->GetType(), std::move(parts));
}

Handle DelegateObject::Remove(const Handle& source, const Handle& removed) {
  if (!source || !removed) return source;
  Parts parts = Flatten(source);
  const Parts run = Flatten(removed);
  const auto found =
      std::find_end(parts.begin(), parts.end(), run.begin(), run.end(), ValuesEqual<Handle>);
  if (found == parts.end()) return source;
  parts.erase(found, found + std::ssize(run));
  return Join(source.object()->GetType(), std::move(parts));
}

bool DelegateObject::Equals(const Object* other) const {
  if (!other || &other->GetType() != &type_) return false;
  const auto& that = static_cast<const DelegateObject&>(*other);
  return target() == that.target() && function_ == that.function_ &&
         std::equal(parts_.begin(), parts_.end(), that.parts_.begin(), that.parts_.end(),
                    ValuesEqual<Handle>);
}

int DelegateObject::GetHashCode() const {
  return HashValue(reinterpret_cast<uintptr_t>(target()) ^ reinterpret_cast<uintptr_t>(function_));
}

}  // namespace kr
