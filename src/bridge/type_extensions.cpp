/*
 * Spells host types as names, by two routes. LevelsOf splits a type into nesting levels with their
 * own generic arguments; Flattened joins a level with underscores for script class names, and
 * Bracketed gives it angle brackets as C# source does. GetMonoTypeName picks the route: types that
 * pass IgnoreConvertMonoName keep their C# spelling unless allConvert is set or, if generic, they
 * stand inside another name. Arguments are spelt by recursion, so the flags passed down decide how
 * inner names look.
 */
#include "bridge/type_extensions.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/array.h"
#include "base/delegate.h"

namespace kr {
namespace {

using Types = std::vector<const Type*>;

// Holds getters instead of addresses, so that the table can be constexpr while the types are
// fetched at lookup.
constexpr std::pair<TypeGetter, const char*> kKeywords[] = {
    {&TypeOf<char16_t>, "char"},   {&TypeOf<int32_t>, "int"},   {&TypeOf<uint32_t>, "uint"},
    {&TypeOf<int16_t>, "short"},   {&TypeOf<uint8_t>, "byte"},  {&TypeOf<int8_t>, "sbyte"},
    {&TypeOf<uint16_t>, "ushort"}, {&TypeOf<bool>, "bool"},     {&TypeOf<int64_t>, "long"},
    {&TypeOf<uint64_t>, "ulong"},  {&TypeOf<float>, "float"},   {&TypeOf<double>, "double"},
    {&TypeOf<Decimal>, "decimal"}, {&TypeOf<String>, "string"}, {&TypeOf<void>, "void"},
    {&TypeOf<Object>, "object"}};

// Compares addresses, which relies on there being one Type object per type. Null means that the
// table has no entry.
const char* KeywordOf(const Type& type) {
  for (const auto& [getter, keyword] : kKeywords) {
    if (&getter() == &type) return keyword;
  }
  return nullptr;
}

/// One level of a type's nesting, with the generic arguments that it declares itself.
struct Level {
  std::string name;
  Types arguments;
};

/// Outermost first.
std::vector<Level> LevelsOf(const Type& type) {
  // The arguments of all levels come in one run, outermost level first, and each level takes as
  // many as the number after its backtick. Outer`1 with a nested Inner`1 and the arguments int,
  // string gives int to Outer and string to Inner. A name without a backtick takes none.
  const Types arguments = type.genericArguments();
  auto next = arguments.begin();
  std::vector<Level> levels;
  for (const std::string& name : type.nesting()) {
    const size_t tick = name.find('`');
    const ptrdiff_t arity = tick == std::string::npos ? 0 : std::stoi(name.substr(tick + 1));
    // Clamped, so that a type with fewer arguments than its names call for gets shorter levels
    // instead of a read past the end.
    const auto end = next + std::min(arity, arguments.end() - next);
    levels.push_back({name.substr(0, tick), Types(next, end)});
    next = end;
  }
  return levels;
}

template <class Items, class Speller>
std::string Join(const Items& items, std::string_view separator, Speller spell) {
  std::vector<std::string> names;
  // fmt::join only refers to its range, so the spelt names must live in a vector until the text is
  // formatted.
  for (const auto& item : items) names.push_back(spell(item));
  return fmt::format("{}", fmt::join(names, separator));
}

/// "Dictionary_string_int"
std::string Flattened(const Level& level, bool allConvert) {
  // Arguments are spelt in their in-name form, so nested generics flatten too: Dictionary<string,
  // List<int>> gives Dictionary_string_List_int.
  std::string name = level.name;
  for (const Type* argument : level.arguments)
    name += "_" + TypeExtensions::GetMonoTypeName(*argument, true, allConvert);
  return name;
}

/// "Dictionary<string, int>"
std::string Bracketed(const Level& level, bool inMonoGenericParam) {
  if (level.arguments.empty()) return level.name;
  const auto spell = [&](const Type* argument) {
    return TypeExtensions::GetFriendlyName(*argument, inMonoGenericParam);
  };
  return level.name + "<" + Join(level.arguments, ", ", spell) + ">";
}

bool IsCoreDelegate(const Type& type) {
  if (type.kind() != TypeKind::Delegate || type.namespaceName() != "System") return false;
  const Types arguments = type.genericArguments();
  const Types signature = type.signature();
  // A type that is one of the delegate's own arguments passes whatever it is, so Action<Foo>
  // qualifies; a type fixed by the signature must be a base type.
  return std::all_of(signature.begin(), signature.end(), [&](const Type* used) {
    const bool isParameter = std::find(arguments.begin(), arguments.end(), used) != arguments.end();
    return isParameter || TypeExtensions::IsBaseType(*used);
  });
}

}  // namespace

bool TypeExtensions::IsBlittable(const Type& type) {
  if (type.isPrimitive()) return &type != &TypeOf<bool>() && &type != &TypeOf<char16_t>();
  return type.kind() == TypeKind::Enum ||
         (type.kind() == TypeKind::BlittableStruct && !type.isGeneric());
}

std::string TypeExtensions::GetMonoNamespace(const Type& type) {
  // Dots in the namespace stay: System.Collections gives Host_System.Collections.
  return type.namespaceName().empty() ? "Host" : "Host_" + std::string(type.namespaceName());
}

std::string TypeExtensions::GetMonoNestedTypeName(const Type& type, bool isDelegate) {
  std::vector<Level> outerLevels = LevelsOf(type);
  // The last level is the type itself and is spelt separately below, so nesting() must have given
  // at least one name. Outer levels keep keywords such as int even when the type is a delegate,
  // whose own part says Int32.
  outerLevels.pop_back();
  std::string name;
  for (const Level& level : outerLevels) name += Flattened(level, false) + "/";
  return name +
         (isDelegate ? GetMonoDelegateAdapterName(type) : GetMonoTypeName(type, false, false));
}

std::string TypeExtensions::GetScriptClassName(const Type& type) {
  const std::string name = GetMonoNestedTypeName(type, type.kind() == TypeKind::Delegate);
  // A delegate's name already ends in the suffix through the adapter route, so only interfaces
  // gain it here.
  return type.isInterface() ? name + "_Adapter" : name;
}

std::string TypeExtensions::GetRegistryKey(const Type& type) {
  const bool isPlain = type.kind() == TypeKind::Delegate || &type == &TypeOf<ArrayObject>();
  return isPlain ? type.fullName() : type.assemblyQualifiedName();
}

std::string TypeExtensions::GetMonoTypeName(const Type& type, bool inMonoGenericParam,
                                            bool allConvert) {
  const bool keepsItsName = !allConvert && IgnoreConvertMonoName(type);
  // A generic type that keeps its name goes on, because its arguments may still need converted
  // names: Action<List<int>> ends as Action<List_int>.
  if (keepsItsName && !type.isGeneric()) return GetFriendlyName(type, inMonoGenericParam);
  if (type.isArray()) {
    const std::string element =
        GetMonoTypeName(*type.elementType(), inMonoGenericParam, allConvert);
    // Angle brackets cannot be part of a flattened identifier, so inside one int[] becomes
    // HostArray_int, or HostArray_Int32 with allConvert.
    return inMonoGenericParam || allConvert ? "HostArray_" + element : "HostArray<" + element + ">";
  }

  const std::vector<Level> levels = LevelsOf(type);
  if (inMonoGenericParam)
    return Join(levels, "_", [&](const Level& level) { return Flattened(level, allConvert); });
  if (!keepsItsName) return Flattened(levels.back(), allConvert);
  const auto spell = [](const Type* argument) { return GetMonoTypeName(*argument, false, false); };
  return levels.back().name + "<" + Join(levels.back().arguments, ",", spell) + ">";
}

std::string TypeExtensions::GetMonoDelegateAdapterName(const Type& type) {
  return GetMonoTypeName(type, false, true) + "_Adapter";
}

std::string TypeExtensions::GetFriendlyName(const Type& type, bool inMonoGenericParam) {
  if (const char* keyword = KeywordOf(type)) return keyword;
  if (type.isArray())
    return GetFriendlyName(*type.elementType(), false) + "[" + std::string(type.rank() - 1, ',') +
           "]";

  // Only a plain type, or a nested generic one, goes without its namespace inside another name.
  const bool isShort = inMonoGenericParam && type.isNested() == type.isGeneric();
  const std::string path =
      Join(LevelsOf(type), ".", [&](const Level& level) { return Bracketed(level, isShort); });
  return isShort || type.namespaceName().empty() ? path
                                                 : fmt::format("{}.{}", type.namespaceName(), path);
}

// Outer levels are dropped. List<int> stays List<int>, or becomes List_int when isGenMonoType is
// set.
std::string TypeExtensions::GetNameWithoutNamespace(const Type& type, bool isGenMonoType) {
  const Level level = LevelsOf(type).back();
  if (!isGenMonoType || IgnoreConvertMonoName(type)) return Bracketed(level, false);
  return Flattened(level, false);
}

bool TypeExtensions::IgnoreConvertMonoName(const Type& type) {
  return IsBaseType(type) || IsCoreDelegate(type) || OnlyGenAdapterInterface(type);
}

bool TypeExtensions::IsBaseType(const Type& type) {
  const Type* const others[] = {&Type::EnumBase(), &Type::ValueBase(), &TypeOf<Type>(),
                                &TypeOf<Exception>(), &TypeOf<Action<>>()};
  // The keyword pointer serves as a test here, which also lets in string, object and void.
  return type.isPrimitive() || KeywordOf(type) ||
         std::find(std::begin(others), std::end(others), &type) != std::end(others);
}

bool TypeExtensions::OnlyGenAdapterInterface(const Type& type) {
  if (!type.isInterface()) return false;
  const std::string_view nameSpace = type.namespaceName();
  if (nameSpace == "System.Collections" || nameSpace == "System.Collections.Generic") return true;
  const std::string& name = type.name();
  // The generic IComparable is matched by its arity suffix. Namespaces are compared whole, so a
  // deeper one such as System.Collections.Concurrent does not pass.
  return nameSpace == "System" &&
         (name == "IDisposable" || name == "IComparable" || name == "IComparable`1");
}

}  // namespace kr
