#pragma once

#include "base/exception.h"

namespace kr {

/// Walks the 16-bit units of a text.
class CharEnumerator final : public Extends<CharEnumerator> {
 public:
  static constexpr TypeDecl kType = DeclareClass("System.CharEnumerator", Module::Core);

  explicit CharEnumerator(const String& text) : units_(text.ToUtf16()) {}

  /// Stands where this one stands.
  Ref<Object> Clone() const { return New<CharEnumerator>(*this); }
  void Reset() { moves_ = 0; }
  void Dispose() { units_.clear(); }

  bool MoveNext() {
    moves_ = std::min(moves_, units_.size()) + 1;
    return moves_ <= units_.size();
  }

  char16_t current() const {
    if (moves_ == 0 || moves_ > units_.size())
      throw InvalidOperationException("The enumerator stands on no character.");
    return units_[moves_ - 1];
  }

 private:
  std::u16string units_;
  size_t moves_ = 0;
};

}  // namespace kr
