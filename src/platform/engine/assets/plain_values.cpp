/*
 * Reads a JSON value into a box of a type known only at run time. `ReadPlainValue` compares the
 * type's address with those it supports, and leaves enumerations to `ReadEnum` and the remaining
 * integers to `BoxInteger`.
 */
#include "platform/engine/assets/plain_values.h"

#include <fmt/core.h>

#include <limits>

#include "base/box.h"
#include "base/exception.h"
#include "platform/engine/assets/json.h"

namespace kr {
namespace {

// Tries the listed types in turn. 300 for a `uint8_t` fails the range test at its own type,
// matches none of the rest and ends at the throw, as does a type that is not listed.
template <class Integer, class... Others>
Ref<Object> BoxInteger(int64_t number, const Type& type) {
  if (&type == &TypeOf<Integer>() && number >= std::numeric_limits<Integer>::min() &&
      number <= std::numeric_limits<Integer>::max()) {
    return BoxValue(static_cast<Integer>(number));
  }
  if constexpr (sizeof...(Others) > 0) return BoxInteger<Others...>(number, type);
  throw InvalidDataException(fmt::format("{} does not fit a {}.", number, type.name()));
}

Ref<Object> ReadEnum(const Json& json, const Type& type) {
  // A null value also comes this way and gives the enumerator type's zero. Numbers are not checked
  // against the enumerators, while names must match exactly.
  if (!json.isText()) {
    const Ref<Object> number = ReadPlainValue(json, *type.underlyingType());
    return type.Load(Box::From(number.get())->data());
  }
  for (const Enumerator& enumerator : type.enumerators()) {
    if (enumerator.name == json.AsText()) return type.Load(&enumerator.value);
  }
  throw InvalidDataException(fmt::format("{} has no value {}.", type.name(), json.AsText()));
}

}  // namespace

bool IsPlainValue(const Type& type) {
  return type.isPrimitive() || type.isEnum() || type.kind() == TypeKind::String;
}

Ref<Object> ReadPlainValue(const Json& json, const Type& type) {
  if (type.isEnum()) return ReadEnum(json, type);
  if (&type == &TypeOf<String>()) return BoxValue(json.AsText());
  if (&type == &TypeOf<bool>()) return BoxValue(json.AsBool());
  if (&type == &TypeOf<float>()) return BoxValue(json.AsFloat());
  if (&type == &TypeOf<double>()) return BoxValue(json.AsDouble());
  // Kept apart from the other integers, which pass through `int64_t` and so could not exceed its
  // maximum.
  if (&type == &TypeOf<uint64_t>()) return BoxValue(json.AsUInt64());
  return BoxInteger<int32_t, uint32_t, int64_t, int16_t, uint16_t, int8_t, uint8_t, char16_t>(
      json.AsInt64(), type);
}

}  // namespace kr
