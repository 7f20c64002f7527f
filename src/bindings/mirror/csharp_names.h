#pragma once

#include "bindings/wrap/class_binding.h"

// How C# source spells the host's types and members.

namespace kr::csharp {

/// Whether the script runtime, or the support assembly, has the type already.
bool IsBuiltIn(const Type& type);

/// The nesting levels of the class that declares the type's calls, outermost first.
std::vector<std::string> ClassPath(const Type& type);
/// That class's full name. For an interface or delegate type it is the adapter's.
std::string ClassName(const Type& type);

/// The full name of the type as scripts use it, and its last level.
std::string TypeName(const Type& type);
std::string TypeName(const Slot& slot);
std::string SimpleName(const Type& type);

/// Escaped, if it is a keyword.
std::string Identifier(std::string_view name);
/// "operator ==" for "op_Equality"; empty for the conversions.
std::string OperatorName(std::string_view name);
/// The names of a list such as "id, node", each escaped. The bindings are checked to give one for
/// each parameter when they compile, so a list that does not is refused.
std::vector<std::string> ParameterNames(std::string_view list, std::span<const Slot> parameters);

}  // namespace kr::csharp
