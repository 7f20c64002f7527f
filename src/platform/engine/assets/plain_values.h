#pragma once

#include "base/type.h"

// Numbers, flags, texts and enumerations, read from JSON for a type known only at run time.

namespace kr {

class Json;

bool IsPlainValue(const Type& type);

/// The value in a box. An enumeration is written as its number or as an enumerator's name.
/// Throws an invalid-data exception for a value that the type cannot hold.
Ref<Object> ReadPlainValue(const Json& json, const Type& type);

}  // namespace kr
