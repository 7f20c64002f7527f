#pragma once

#include "base/primitives.h"
#include "base/type.h"

namespace kr {

/// Only the code that the host's own types answer with.
enum class TypeCode { DateTime = 16 };

constexpr TypeDecl DeclareType(TypeCode) {
  return DeclareBoxedEnum("System.TypeCode", Module::Core);
}

/// With as many decimal places as the number carries.
String DecimalText(Decimal number);

/// The value as one of `type`. Numbers, truth values, characters, dates and their texts convert to
/// each other, rounding to even; throws if the value does not fit or has no such conversion.
Ref<Object> ChangeType(const Ref<Object>& value, const Type& type);

}  // namespace kr
