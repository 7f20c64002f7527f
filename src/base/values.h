#pragma once

#include <cstring>
#include <optional>

#include "base/ref.h"

// Default equality, hashing, ordering and text for any value that a collection or a box can hold.
// A struct takes part through members named Equals (or ==), GetHashCode, CompareTo and ToString.

namespace kr {

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

/// The shortest text that reads back as the same number, as the scripts' language spells it.
String NumberText(int64_t number);
String NumberText(uint64_t number);
String NumberText(float number);
String NumberText(double number);

int HashBytes(const void* bytes, size_t size);
[[noreturn]] void ThrowUnordered();

template <class T>
bool ValuesEqual(const T& left, const T& right) {
  if constexpr (HandleType<T>) {
    const Object* object = left.object();
    return object == right.object() || (object && object->Equals(right.object()));
  } else if constexpr (std::is_floating_point_v<T>) {
    return left == right || (left != left && right != right);
  } else if constexpr (kIsOptional<T>) {
    return left && right ? ValuesEqual(*left, *right) : !left && !right;
  } else if constexpr (requires { left.Equals(right); }) {
    return left.Equals(right);
  } else if constexpr (requires { left == right; }) {
    return left == right;
  } else if constexpr (std::is_trivially_copyable_v<T>) {
    return std::memcmp(&left, &right, sizeof(T)) == 0;
  } else {
    return &left == &right;
  }
}

template <class T>
int HashValue(const T& value) {
  if constexpr (HandleType<T>) {
    return value.object() ? value.object()->GetHashCode() : 0;
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    const auto bits = static_cast<uint64_t>(value);
    return static_cast<int>(sizeof(T) > sizeof(int) ? bits ^ (bits >> 32) : bits);
  } else if constexpr (std::is_floating_point_v<T>) {
    return value == 0 || value != value ? 0 : HashBytes(&value, sizeof(T));
  } else if constexpr (std::is_same_v<T, String>) {
    return HashBytes(value.text().data(), value.text().size());
  } else if constexpr (kIsOptional<T>) {
    return value ? HashValue(*value) : 0;
  } else if constexpr (requires { value.GetHashCode(); }) {
    return value.GetHashCode();
  } else if constexpr (std::has_unique_object_representations_v<T>) {
    return HashBytes(&value, sizeof(T));
  } else {
    return 0;  // Equal values may differ in their bytes, so no byte may count.
  }
}

int CompareStrings(const String& left, const String& right);
int CompareObjects(const Object* left, const Object* right);

/// Negative, zero or positive. Throws an invalid-operation exception for a type without an order.
template <class T>
int CompareValues(const T& left, const T& right) {
  if constexpr (HandleType<T>) {
    return CompareObjects(left.object(), right.object());
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    if (left < right) return -1;
    if (left > right) return 1;
    return (left == left) - (right == right);  // Not-a-number sorts before every number.
  } else if constexpr (std::is_same_v<T, String>) {
    return CompareStrings(left, right);
  } else if constexpr (requires { left.CompareTo(right); }) {
    return left.CompareTo(right);
  } else {
    ThrowUnordered();
  }
}

/// Null for enumerations and for structs without a text of their own; their `Type` supplies one.
template <class T>
String ValueText(const T& value) {
  if constexpr (HandleType<T>) {
    return value.object() ? value.object()->ToString() : String("");
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, char16_t>) {
    return String::FromUtf16({&value, 1});
  } else if constexpr (std::is_integral_v<T>) {
    return NumberText(std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>{value});
  } else if constexpr (std::is_floating_point_v<T>) {
    return NumberText(value);
  } else if constexpr (std::is_same_v<T, String>) {
    return value;
  } else if constexpr (kIsOptional<T>) {
    return value ? ValueText(*value) : String("");
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else {
    return nullptr;
  }
}

}  // namespace kr
