#pragma once

#include <optional>
#include <string>

#include "platform/glue/mono.h"

namespace kr::glue {

/// How a method takes each parameter, one letter each: 'v' by value, 'r' by reference, 'o' out.
/// Read from the assembly's own tables, so that no class that the signature names is loaded:
/// registration asks this of every internal call, and most are never called. Empty for a
/// signature that the reader does not follow, which the caller may then ask the runtime about.
std::optional<std::string> DeclaredPassing(MonoMethod* method);

}  // namespace kr::glue
