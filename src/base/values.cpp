/*
 * Holds the parts of the default value operations that need no template: spelling numbers, hashing
 * bytes, and ordering strings and objects.
 */
#include "base/values.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/box.h"
#include "base/exception.h"

namespace kr {
namespace {

template <class Real>
String RealText(Real number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  std::string text = fmt::to_string(number);
  // fmt writes 1e+20 where the scripts' language writes 1E+20.
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

}  // namespace

String NumberText(int64_t number) {
  return fmt::to_string(number);
}

String NumberText(uint64_t number) {
  return fmt::to_string(number);
}

String NumberText(float number) {
  return RealText(number);
}

String NumberText(double number) {
  return RealText(number);
}

int HashBytes(const void* bytes, size_t size) {
  return static_cast<int>(std::hash<std::string_view>()({static_cast<const char*>(bytes), size}));
}

void ThrowUnordered() {
  throw InvalidOperationException("Failed to compare two elements: their type has no ordering.");
}

int CompareStrings(const String& left, const String& right) {
  // Null sorts first: a null `left` against a text gives 0 - 1 = -1, and two nulls give 0.
  if (left.isNull() || right.isNull()) return right.isNull() - left.isNull();
  return std::clamp(left.text().compare(right.text()), -1, 1);
}

int CompareObjects(const Object* left, const Object* right) {
  if (left == right) return 0;
  if (!left || !right) return left ? 1 : -1;
  const Box* leftBox = Box::From(left);
  // Only a box can be ordered, and only against the same `Type`, because the comparison reads both
  // sides as that type.
  if (!leftBox || &left->GetType() != &right->GetType()) ThrowUnordered();
  return left->GetType().ops().compare(leftBox->data(), Box::From(right)->data());
}

}  // namespace kr
