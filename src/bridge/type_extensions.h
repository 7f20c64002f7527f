#pragma once

#include <string>

#include "base/type.h"

namespace kr {

/// What the scripts call a host type, and the tests that decide how its values cross.
class TypeExtensions {
 public:
  /// Whether values cross as raw bytes. Truth values, characters and generic structs do not.
  static bool IsBlittable(const Type& type);
  /// True for the delegate base classes too.
  static bool IsDelegate(const Type& type) { return type.IsA(Type::DelegateBase()); }

  /// "Host", or "Host_" and the namespace.
  static std::string GetMonoNamespace(const Type& type);

  /// The script class's name within that namespace: "Outer/Inner", "List_int", and for a delegate
  /// type "Action_Int32_Adapter".
  static std::string GetMonoNestedTypeName(const Type& type, bool isDelegate);

  /// The same for the class of a type's proxies, which for an interface is its adapter.
  static std::string GetScriptClassName(const Type& type);
  /// Delegate types and the array base go by their full name, all others with their module.
  static std::string GetRegistryKey(const Type& type);

  /// The name of the innermost level. With `inMonoGenericParam`, the whole name as it is spelt
  /// within another; with `allConvert`, "Int32" in place of "int" and so on.
  static std::string GetMonoTypeName(const Type& type, bool inMonoGenericParam, bool allConvert);
  static std::string GetMonoDelegateAdapterName(const Type& type);

  /// As C# source spells a type of its own: "int[,]", "System.Action<int, string>".
  static std::string GetFriendlyName(const Type& type, bool inMonoGenericParam);
  static std::string GetNameWithoutNamespace(const Type& type, bool isGenMonoType);

  /// Whether the script runtime has this type itself, so that it keeps its friendly name.
  static bool IgnoreConvertMonoName(const Type& type);
  static bool IsBaseType(const Type& type);
  /// The language library's interfaces, of which only the adapter class is generated.
  static bool OnlyGenAdapterInterface(const Type& type);
};

}  // namespace kr
