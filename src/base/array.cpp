/*
 * Builds, indexes and destroys arrays whose element type is known only at run time. Sizes are
 * checked before anything is allocated, and elements are then handled through the type's
 * `ValueOps`. Access by position goes through `At`, which checks the bounds.
 */
#include "base/array.h"

#include "base/box.h"
#include "base/exception.h"

namespace kr {
namespace {

// Constructor and destructor both ask this, so exactly the elements that were constructed get
// destroyed.
bool StartsAsZeroBytes(const Type& type) {
  return type.isPrimitive() || type.isEnum();
}

}  // namespace

ArrayObject::ArrayObject(const Type& elementType, int64_t length)
    : ArrayObject(elementType, std::vector<Dimension>{{length}}) {}

ArrayObject::ArrayObject(const Type& elementType, std::vector<Dimension> dimensions)
    : type_(elementType.MakeArrayType(static_cast<int>(dimensions.size()))),
      dimensions_(std::move(dimensions)) {
  const ValueOps& ops = elementType.ops();
  size_t total = 1;
  for (const Dimension& each : dimensions_) {
    // Each length is checked alone first, which keeps the product below 2^60, and the product is
    // then checked against the element size. A zero length makes the total zero.
    total = CheckCount(static_cast<int64_t>(total * CheckCount(each.length, 1)), ops.size);
    if (each.lowerBound + each.length - 1 > INT32_MAX) {
      throw ArgumentOutOfRangeException("The array's upper bound is too large.");
    }
  }

  length_ = static_cast<int>(total);
  data_ = static_cast<std::byte*>(operator new(total* ops.size));
  if (StartsAsZeroBytes(elementType)) {
    std::memset(data_, 0, total * ops.size);
  } else {
    for (size_t i = 0; i < total; ++i) ops.construct(data_ + i * ops.size);
  }
}

ArrayObject::~ArrayObject() {
  if (!StartsAsZeroBytes(elementType())) {
    for (int i = 0; i < length_; ++i) elementType().ops().destroy(At(i));
  }
  operator delete(data_);
}

const ArrayObject::Dimension& ArrayObject::dimension(int index) const {
  return dimensions_[CheckIndex(index, dimensions_.size())];
}

void* ArrayObject::At(int64_t position) const {
  return data_ + CheckIndex(position, length_) * elementType().ops().size;
}

int ArrayObject::PositionOf(std::span<const int64_t> indexes) const {
  if (indexes.size() != dimensions_.size()) {
    throw ArgumentException("The number of indexes differs from the array's rank.");
  }
  size_t position = 0;
  for (size_t i = 0; i < indexes.size(); ++i) {
    const auto [length, lowerBound] = dimensions_[i];
    // For lengths 2 and 3 with lower bounds 0, the indexes (1, 2) give 0 * 2 + 1 = 1, then 1 * 3 +
    // 2 = 5, the last position.
    position = position * length + CheckIndex(indexes[i] - lowerBound, length);
  }
  return static_cast<int>(position);
}

Ref<Object> ArrayObject::GetValue(int64_t position) const {
  return elementType().Load(At(position));
}

void ArrayObject::SetValue(int64_t position, const Object* value) {
  const Type& type = elementType();
  // Only value types need a default instance; for references the null itself is stored.
  const Ref<Object> fallback = !value && type.isValueType() ? type.CreateInstance() : nullptr;
  type.Store(At(position), value ? value : fallback.get());
}

void ArrayObject::CheckStore(const Object* value) const {
  if (value && !value->GetType().IsA(elementType())) {
    throw ArrayTypeMismatchException(type_.fullName() + " cannot hold a " +
                                     value->GetType().fullName());
  }
}

}  // namespace kr
