#include "bindings/mirror/csharp_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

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

std::string NameFor(const Slot& slot) {
  const Type& type = slot.type();
  if (slot.passing == Passing::Copied || type.isArray()) return "items";
  if (type.kind() == TypeKind::Delegate) return "callback";
  if (type.kind() == TypeKind::String) return "text";
  if (&type == &TypeOf<bool>()) return "flag";
  if (&type == &TypeOf<Object>()) return "item";
  if (type.isPrimitive()) return "number";

  std::string name = WithoutArity(type.name());
  if (type.isInterface() && name.size() > 1 && std::isupper(name[1])) name.erase(0, 1);
  name[0] = static_cast<char>(std::tolower(name[0]));
  return name;
}

/// For a binding that does not list its names yet: distinct names, taken from the types.
std::vector<std::string> MadeUpNames(std::span<const Slot> parameters) {
  std::vector<std::string> plain;
  for (const Slot& slot : parameters) plain.push_back(NameFor(slot));

  std::vector<std::string> names;
  for (size_t i = 0; i < plain.size(); ++i) {
    const bool isRepeated = std::count(plain.begin(), plain.end(), plain[i]) > 1;
    const char* separator = std::isdigit(plain[i].back()) ? "_" : "";
    names.push_back(isRepeated ? fmt::format("{}{}{}", plain[i], separator, i + 1)
                               : Identifier(plain[i]));
  }
  return names;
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
  return names.size() == parameters.size() ? names : MadeUpNames(parameters);
}

}  // namespace kr::csharp
