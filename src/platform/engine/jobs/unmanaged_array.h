#pragma once

#include <algorithm>
#include <cstring>
#include <memory>

#include "base/checks.h"
#include "base/exception.h"

namespace kr {

/// How long an array is meant to live. All kinds live until they are disposed or unreachable.
enum class AllocatorKind { Invalid, Borrowed, Temporary, TemporaryForJob, Persistent };
/// New memory is cleared either way.
enum class ArrayOptions { Uninitialized, Cleared };

constexpr TypeDecl DeclareType(AllocatorKind) {
  return DeclareEnum("Engine.Collections.AllocatorKind", Module::Engine);
}

constexpr TypeDecl DeclareType(ArrayOptions) {
  return DeclareEnum("Engine.Collections.ArrayOptions", Module::Engine);
}

/// A fixed number of elements outside the scripts' heap. Copies and sub-arrays share the buffer,
/// and all of them throw once it has been disposed through any.
template <class T>
class UnmanagedArray {
 public:
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Collections.UnmanagedArray", Module::Engine);

  UnmanagedArray() = default;

  UnmanagedArray(int length, AllocatorKind kind, ArrayOptions = ArrayOptions::Cleared)
      : length_(int(CheckCount(length, sizeof(T)))), ownsBuffer_(true) {
    if (kind < AllocatorKind::Temporary || kind > AllocatorKind::Persistent)
      throw ArgumentException("This kind of allocator gives no memory.");
    buffer_ = std::make_shared<Buffer>(std::in_place, length);
  }

  UnmanagedArray(std::span<const T> items, AllocatorKind kind = AllocatorKind::Temporary)
      : UnmanagedArray(int(items.size()), kind) {
    std::ranges::copy(items, span().begin());
  }

  int length() const { return length_; }
  bool isCreated() const { return buffer_ != nullptr; }

  std::span<T> span() const {
    if (!buffer_ || !*buffer_) throw ArgumentException("The array is not created, or is disposed.");
    return std::span(**buffer_).subspan(start_, length_);
  }

  T Get(int index) const { return At(index); }
  void Set(int index, T value) const { At(index) = value; }

  UnmanagedArray GetSubArray(int start, int length) const {
    CheckRange(start, length, span().size());
    UnmanagedArray part = *this;
    part.start_ += start;
    part.length_ = length;
    part.ownsBuffer_ = false;
    return part;
  }

  void Dispose() {
    span();
    if (!ownsBuffer_) throw InvalidOperationException("A sub-array does not own its buffer.");
    buffer_->reset();
    *this = {};
  }

  bool operator==(const UnmanagedArray& other) const {
    return buffer_ == other.buffer_ && start_ == other.start_ && length_ == other.length_;
  }

  int GetHashCode() const { return HashValue(uintptr_t(buffer_.get()) + start_) ^ length_; }

 private:
  using Buffer = std::optional<std::vector<T>>;

  T& At(int index) const {
    const size_t position = CheckIndex(index, length_);
    return span()[position];
  }

  std::shared_ptr<Buffer> buffer_;
  int start_ = 0;
  int length_ = 0;
  bool ownsBuffer_ = false;
};

/// A view of a run of an unmanaged array's elements, which it does not own.
template <class T>
class UnmanagedSlice {
 public:
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Collections.UnmanagedSlice", Module::Engine);

  UnmanagedSlice() = default;

  /// The source is an array or another slice.
  template <class Source>
  UnmanagedSlice(const Source& source, int start, int length)
      : view_(ViewOf(source).GetSubArray(start, length)) {}

  template <class Source>
  UnmanagedSlice(const Source& source, int start)
      : UnmanagedSlice(source, start, start < 0 ? 0 : source.length() - start) {}

  explicit UnmanagedSlice(const UnmanagedArray<T>& array) : UnmanagedSlice(array, 0) {}

  int length() const { return view_.length(); }
  int stride() const { return view_.isCreated() ? sizeof(T) : 0; }
  std::span<T> span() const { return view_.span(); }
  T Get(int index) const { return view_.Get(index); }
  void Set(int index, T value) const { view_.Set(index, value); }

  bool operator==(const UnmanagedSlice&) const = default;
  int GetHashCode() const { return view_.GetHashCode(); }

 private:
  static const UnmanagedArray<T>& ViewOf(const UnmanagedArray<T>& array) { return array; }
  static const UnmanagedArray<T>& ViewOf(const UnmanagedSlice& slice) { return slice.view_; }

  UnmanagedArray<T> view_;
};

/// Between any two things that have a `span()`; the ranges may overlap.
template <class From, class To>
void CopyRange(const From& from, int fromStart, const To& to, int toStart, int length) {
  const auto source = from.span();
  const auto destination = to.span();
  CheckRange(fromStart, length, source.size());
  CheckRange(toStart, length, destination.size());
  if (length > 0)
    std::memmove(&destination[toStart], &source[fromStart], length * sizeof(source[0]));
}

template <class From, class To>
void CopyAll(const From& from, const To& to) {
  if (from.length() != to.length()) throw ArgumentException("The arrays differ in length.");
  CopyRange(from, 0, to, 0, from.length());
}

}  // namespace kr
