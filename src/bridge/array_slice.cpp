#include "bridge/array_slice.h"

#include <numeric>

#include "base/exception.h"
#include "base/members.h"
#include "base/searching.h"
#include "bridge/type_extensions.h"

namespace kr {
namespace {

using RankException = ExceptionKind<"System.RankException">;

int Compare(Object* comparer, const Ref<Object>& left, const Ref<Object>& right) {
  if (!comparer) return CompareObjects(left.get(), right.get());
  Ref<Object> arguments[] = {left, right};
  const MethodInfo* compare = comparer->GetType().members().FindMethodFor("Compare", arguments);
  if (!compare)
    throw ArgumentException(comparer->GetType().fullName() + " cannot compare these elements.");
  return Unbox<int>(compare->Invoke(comparer, arguments));
}

void AssignAll(const ArrayObject& from, int start, ArrayObject& to, int targetStart, int count) {
  const ValueOps& ops = to.elementType().ops();
  const bool backwards = &from == &to && start < targetStart;
  for (int step = 0; step < count; ++step) {
    const int i = backwards ? count - 1 - step : step;
    ops.assign(to.At(targetStart + i), from.At(start + i));
  }
}

}  // namespace

ArraySlice::ArraySlice(ArrayObject& array, int64_t index, int64_t count) : ArraySlice(array) {
  const int64_t start = index - lowerBound();
  CheckRange(start, count, array.length());
  start_ = static_cast<int>(start);
  count_ = static_cast<int>(count);
}

ArraySlice ArraySlice::From(ArrayObject& array, int64_t index) {
  return {array, index, array.length() - (index - array.dimension(0).lowerBound)};
}

ArraySlice ArraySlice::UpTo(ArrayObject& array, int64_t lastIndex, int64_t count) {
  return array.length() == 0 ? ArraySlice(array) : ArraySlice(array, lastIndex - count + 1, count);
}

ArraySlice ArraySlice::UpTo(ArrayObject& array, int64_t lastIndex) {
  return UpTo(array, lastIndex, lastIndex - array.dimension(0).lowerBound + 1);
}

ArraySlice ArraySlice::First(ArrayObject& array, int64_t count) {
  return {array, array.dimension(0).lowerBound, count};
}

void ArraySlice::CopyTo(ArrayObject& target, int64_t index) const {
  if (target.rank() != array_.rank()) throw RankException("The arrays differ in rank.");
  const int targetStart = ArraySlice(target, index, count_).start_;
  const Type& element = target.elementType();
  if (count_ == 0) return;

  if (&element != &array_.elementType()) {
    ArrayObject converted(element, count_);
    for (int i = 0; i < count_; ++i)
      element.Store(converted.At(i), array_.GetValue(start_ + i).get());
    AssignAll(converted, 0, target, targetStart, count_);
  } else if (TypeExtensions::IsBlittable(element)) {
    std::memmove(target.At(targetStart), array_.At(start_), count_ * element.ops().size);
  } else {
    AssignAll(array_, start_, target, targetStart, count_);
  }
}

void ArraySlice::Clear() const {
  AssignAll(ArrayObject(array_.elementType(), count_), 0, array_, start_, count_);
}

void ArraySlice::Reverse() const {
  RequireOneDimension();
  std::vector<int> order(count_);
  std::iota(order.rbegin(), order.rend(), 0);
  Rearrange(order);
}

int ArraySlice::IndexOf(const Ref<Object>& value) const {
  RequireOneDimension();
  int position = start_;
  while (position < start_ + count_ && !HasAt(position, value.get())) ++position;
  return lowerBound() + (position < start_ + count_ ? position : -1);
}

int ArraySlice::LastIndexOf(const Ref<Object>& value) const {
  RequireOneDimension();
  int position = start_ + count_ - 1;
  while (position >= start_ && !HasAt(position, value.get())) --position;
  return lowerBound() + (position >= start_ ? position : -1);
}

int ArraySlice::BinarySearch(const Ref<Object>& value, Object* comparer) const {
  RequireOneDimension();
  const int found = BinarySearchPosition(start_, count_, [&](int position) {
    return Compare(comparer, array_.GetValue(position), value);
  });
  return found >= 0 ? found + lowerBound() : ~(~found + lowerBound());
}

void ArraySlice::Sort(ArrayObject* items, Object* comparer) const {
  RequireOneDimension();
  const ArraySlice followers = items ? ArraySlice(*items, start_ + lowerBound(), count_) : *this;
  followers.RequireOneDimension();

  std::vector<Ref<Object>> keys;
  for (int i = 0; i < count_; ++i) keys.push_back(array_.GetValue(start_ + i));
  const std::vector<int> order = SortedOrder(
      count_, [&](int left, int right) { return Compare(comparer, keys[left], keys[right]); });
  Rearrange(order);
  if (&followers.array_ != &array_) followers.Rearrange(order);
}

void ArraySlice::RequireOneDimension() const {
  if (array_.rank() != 1) throw RankException("Only arrays of one dimension are supported.");
}

bool ArraySlice::HasAt(int position, const Object* value) const {
  const Ref<Object> element = array_.GetValue(position);
  return element.get() ? element->Equals(value) : !value;
}

void ArraySlice::Rearrange(const std::vector<int>& order) const {
  ArrayObject before(array_.elementType(), count_);
  AssignAll(array_, start_, before, 0, count_);
  for (int i = 0; i < count_; ++i) AssignAll(before, order[i], array_, start_ + i, 1);
}

}  // namespace kr
