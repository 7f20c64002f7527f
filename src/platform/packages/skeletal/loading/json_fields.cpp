/*
 * Reads single values and named lists from JSON and turns misfits into exceptions that tell where
 * they are. ReadNamed runs each element through Reading, and nested calls put their prefixes in
 * front of one another, so the outermost name comes first in the message. Some readers answer a
 * missing value with null or a fallback, others refuse it.
 */
#include "platform/packages/skeletal/loading/json_fields.h"

#include <fmt/format.h>

#include <unordered_set>

#include "base/exception.h"

namespace kr::skeletal {

// Whatever kind of Exception comes out is replaced by an invalid-data one that carries its
// message.
void Reading(std::string_view kind, std::string_view name, FunctionRef<void()> read) {
  try {
    read();
  } catch (const Exception& fault) {
    throw InvalidDataException(fmt::format("{} '{}': {}", kind, name, fault.message()));
  }
}

void ReadNamed(Json list, std::string_view kind, FunctionRef<void(Json, const String&)> read) {
  std::unordered_set<String> names;
  for (const Json item : list.items()) {
    const String name = ReadText(item["name"]);
    Expect(!name.isNull(), fmt::format("Every {} needs a name.", kind));
    Reading(kind, name, [&] {
      // Tested inside Reading so that the message names the item. The test for a missing name
      // stays outside, as there is nothing to name yet.
      Expect(names.insert(name).second, "The name is used twice.");
      read(item, name);
    });
  }
}

void Expect(bool holds, std::string_view problem) {
  if (!holds) throw InvalidDataException(problem);
}

String ReadText(Json value) {
  return value.isNull() ? String() : String(value.AsText());
}

String ReadRequiredText(Json owner, std::string_view key) {
  if (owner[key].isNull()) throw InvalidDataException(fmt::format("'{}' is missing.", key));
  return owner[key].AsText();
}

std::vector<float> ReadFloats(Json value) {
  if (value.kind() == Json::Kind::Number) return {value.AsFloat()};
  std::vector<float> numbers;
  for (const Json item : value.items()) numbers.push_back(item.AsFloat());
  return numbers;
}

Array<int> ReadInts(Json value) {
  if (value.isNull()) return nullptr;
  std::vector<int> numbers;
  for (const Json item : value.items()) numbers.push_back(item.AsInt());
  return Array<int>::Of(numbers);
}

Vector2 ReadPair(Json value, Vector2 fallback) {
  if (value.isNull()) return fallback;
  const std::vector<float> numbers = ReadFloats(value);
  Expect(numbers.size() == 2, "A pair needs two numbers.");
  return {numbers[0], numbers[1]};
}

Color ReadColor(Json value, Color fallback) {
  if (value.isNull()) return fallback;
  const std::vector<float> numbers = ReadFloats(value);
  Expect(numbers.size() == 3 || numbers.size() == 4, "A colour needs three or four numbers.");
  // Three numbers get an alpha of 1: 1, 0.5, 0 becomes 1, 0.5, 0, 1.
  return {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1};
}

int64_t ReadEnumerator(Json value, const Type& type, int64_t fallback) {
  // The fallback is for missing values only; a name that matches no enumerator exactly throws.
  if (value.isNull()) return fallback;
  for (const Enumerator& each : type.enumerators()) {
    if (each.name == value.AsText()) return each.value;
  }
  throw InvalidDataException(fmt::format("'{}' is no {}.", value.AsText(), type.name()));
}

}  // namespace kr::skeletal
