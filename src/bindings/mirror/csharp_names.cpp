#include "bindings/mirror/csharp_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "base/array.h"
#include "base/delegate.h"
#include "bindings/wrap/script_names.h"
#include "bridge/type_extensions.h"

namespace kr::csharp {
namespace {

bool IsCoreDelegate(const Type& type) {
  return type.kind() == TypeKind::Delegate && type.namespaceName() == "System";
}

std::string WithoutArity(const std::string& name) {
  return name.substr(0, name.find('`'));
}

std::string WithoutAdapterSuffix(const Type& type, std::string name) {
  const bool isAdapted = type.isInterface() || type.kind() == TypeKind::Delegate;
  if (isAdapted) name.resize(name.size() - kAdapterSuffix.size());
  return name;
}

std::string CoreDelegateName(const Type& type) {
  std::vector<std::string> arguments;
  for (const Type* argument : type.genericArguments()) arguments.push_back(TypeName(*argument));
  const std::string name = "System." + WithoutArity(type.name());
  return arguments.empty() ? name : fmt::format("{}<{}>", name, fmt::join(arguments, ", "));
}

}  // namespace

bool IsBuiltIn(const Type& type) {
  if (type.kind() == TypeKind::Delegate) return IsCoreDelegate(type);
  return type.isArray() || TypeExtensions::IsBaseType(type) || type.IsA(TypeOf<Exception>()) ||
         TypeExtensions::IsDelegate(type) || &type == &TypeOf<ArrayObject>();
}

std::vector<std::string> ClassPath(const Type& type) {
  std::vector<std::string> levels(1);
  for (const char letter : ScriptClassName(type)) {
    letter == '/' ? void(levels.emplace_back()) : levels.back().push_back(letter);
  }
  return levels;
}

std::string ClassName(const Type& type) {
  return fmt::format("{}.{}", ScriptNamespace(type), fmt::join(ClassPath(type), "."));
}

std::string TypeName(const Type& type) {
  if (type.isArray()) return fmt::format("HostArray<{}>", TypeName(*type.elementType()));
  if (IsCoreDelegate(type)) return CoreDelegateName(type);
  if (type.IsA(TypeOf<Exception>())) return "System.Exception";
  if (&type == &TypeOf<ArrayObject>()) return "Host_System.Array";
  if (IsBuiltIn(type)) return TypeExtensions::GetFriendlyName(type, false);
  return WithoutAdapterSuffix(type, ClassName(type));
}

std::string TypeName(const Slot& slot) {
  return TypeName(slot.type()) + (slot.passing == Passing::Copied ? "[]" : "");
}

std::string SimpleName(const Type& type) {
  return WithoutAdapterSuffix(type, ClassPath(type).back());
}

std::string Identifier(std::string_view name) {
  static const std::set<std::string_view> kKeywords = {
      "abstract", "as",         "base",    "bool",     "break",     "byte",     "case",
      "catch",    "char",       "checked", "class",    "const",     "continue", "decimal",
      "default",  "delegate",   "do",      "double",   "else",      "enum",     "event",
      "explicit", "extern",     "false",   "finally",  "fixed",     "float",    "for",
      "foreach",  "goto",       "if",      "implicit", "in",        "int",      "interface",
      "internal", "is",         "lock",    "long",     "namespace", "new",      "null",
      "object",   "operator",   "out",     "override", "params",    "private",  "protected",
      "public",   "readonly",   "ref",     "return",   "sbyte",     "sealed",   "short",
      "sizeof",   "stackalloc", "static",  "string",   "struct",    "switch",   "this",
      "throw",    "true",       "try",     "typeof",   "uint",      "ulong",    "unchecked",
      "unsafe",   "ushort",     "using",   "virtual",  "void",      "volatile", "while"};
  return fmt::format("{}{}", kKeywords.contains(name) ? "@" : "", name);
}

std::string OperatorName(std::string_view name) {
  static const std::map<std::string_view, std::string_view> kSymbols = {
      {"op_Addition", "+"},    {"op_Subtraction", "-"},      {"op_Multiply", "*"},
      {"op_Division", "/"},    {"op_UnaryNegation", "-"},    {"op_UnaryPlus", "+"},
      {"op_Equality", "=="},   {"op_Inequality", "!="},      {"op_LessThan", "<"},
      {"op_GreaterThan", ">"}, {"op_LessThanOrEqual", "<="}, {"op_GreaterThanOrEqual", ">="}};
  const auto found = kSymbols.find(name);
  return found == kSymbols.end() ? "" : fmt::format("operator {}", found->second);
}

std::vector<std::string> ParameterNames(std::string_view list, std::span<const Slot> parameters) {
  std::vector<std::string> names;
  for (size_t start = 0; start < list.size();) {
    const size_t end = std::min(list.find(", ", start), list.size());
    names.push_back(Identifier(list.substr(start, end - start)));
    start = end + 2;
  }
  if (names.size() != parameters.size()) {
    throw std::logic_error(fmt::format("The names \"{}\" are not one for each of the {} parameters",
                                       list, parameters.size()));
  }
  return names;
}

}  // namespace kr::csharp
