#pragma once

#include "base/string.h"

namespace kr {

/// The number that stands for the name of a shader property, keyword or pass tag. A name keeps
/// its number for the life of the process, so ids may be kept in constants. 0 is the empty name.
struct PropertyId {
  constexpr PropertyId(int number = 0) : value(number) {}
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
  PropertyId(const String& name) : PropertyId(name.text()) {}

  /// Empty for a number that no name has.
  const std::string& name() const;
  bool operator==(const PropertyId&) const = default;

  int value;
};

}  // namespace kr
