#pragma once

#include "base/array.h"
#include "base/function_ref.h"
#include "platform/engine/assets/json.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"

namespace kr::skeletal {

// What the readers of skeleton and atlas files share. All of it throws an invalid-data exception
// for a value that does not fit.

/// Runs `read`, and puts "kind 'name': " before the message of whatever it throws.
void Reading(std::string_view kind, std::string_view name, FunctionRef<void()> read);
/// Calls `read` with each element of a list and that element's "name", which no two may share.
void ReadNamed(Json list, std::string_view kind, FunctionRef<void(Json, const String&)> read);
/// Throws `problem` unless `holds`.
void Expect(bool holds, std::string_view problem);

/// Null for a missing value.
String ReadText(Json value);
String ReadRequiredText(Json owner, std::string_view key);

/// A list of numbers, or one number alone.
std::vector<float> ReadFloats(Json value);
/// Null for a missing value.
Array<int> ReadInts(Json value);
Vector2 ReadPair(Json value, Vector2 fallback = {});
/// Three or four numbers.
Color ReadColor(Json value, Color fallback);

int64_t ReadEnumerator(Json value, const Type& type, int64_t fallback);

/// An enumerator by its name.
template <class Enum>
Enum ReadEnum(Json value, Enum fallback = {}) {
  return static_cast<Enum>(ReadEnumerator(value, TypeOf<Enum>(), static_cast<int64_t>(fallback)));
}

}  // namespace kr::skeletal
