#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace kr {

/// UTF-8 text that can also be null, which differs from empty. A default-made string is null.
class String {
 public:
  String() = default;
  String(std::nullptr_t) {}
  String(const char* text) : text_(text ? text : ""), isNull_(!text) {}
  String(std::string_view text) : text_(text), isNull_(false) {}
  String(std::string text) : text_(std::move(text)), isNull_(false) {}

  /// Lone surrogates survive the way there and back.
  static String FromUtf16(std::u16string_view units);
  std::u16string ToUtf16() const;

  bool isNull() const { return isNull_; }

  /// True for null too.
  bool empty() const { return text_.empty(); }

  /// The text, with null read as empty.
  const std::string& text() const { return text_; }
  operator std::string_view() const { return text_; }

  /// The text; throws a null-reference exception for null.
  const std::string& value() const;

  /// A null pointer for null.
  const char* c_str() const { return isNull_ ? nullptr : text_.c_str(); }

  friend bool operator==(const String& first, const String& second) {
    ++comparisons_;
    return first.isNull_ == second.isNull_ && first.text_ == second.text_;
  }
  bool operator==(std::nullptr_t) const { return isNull_; }
  bool operator==(const char* other) const {
    ++comparisons_;
    return other ? !isNull_ && text_ == other : isNull_;
  }
  bool operator==(std::string_view other) const {
    ++comparisons_;
    return !isNull_ && text_ == other;
  }
  bool operator==(const std::string& other) const {
    ++comparisons_;
    return !isNull_ && text_ == other;
  }

  /// How many times this thread has compared strings with text. Tests hold the work of a search by
  /// name against the size of what it searches with it. Only comparisons of `String`s count: a
  /// search over `std::string` copies of the names slips past, and only its benchmark's
  /// `skeleton.read_per_part` row catches it.
  static int64_t comparisons() { return comparisons_; }

  /// Null joins as empty.
  friend String operator+(const String& left, const String& right) {
    return left.text_ + right.text_;
  }

 private:
  std::string text_;
  bool isNull_ = true;
  static inline thread_local int64_t comparisons_ = 0;
};

}  // namespace kr

template <>
struct std::hash<kr::String> {
  size_t operator()(const kr::String& text) const { return hash<string>()(text.text()); }
};
