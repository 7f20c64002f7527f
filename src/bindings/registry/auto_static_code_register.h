#pragma once

#include "bindings/wrap/rows.h"
#include "bridge/binding_registry.h"

namespace kr {

/// The binding registry: from a host type's name to its row. The bridge finds it by name, so a
/// program has bindings if, and only if, it calls `Install`.
class AutoStaticCodeRegister {
 public:
  /// Makes the table from the array base's row and what `addRows` adds, and enters the registry
  /// where the bridge looks for it. The table never changes again: a second call does nothing.
  static const Rows& Install(void (*addRows)(Rows&));

  /// Leaves `info` as it is for a name without a row.
  static void InvokeICallRegistFunc(std::string_view hostTypeName, HostToMonoInfo& info);

  /// A new host delegate of the named type that forwards to a script's; null for any other name.
  static Ref<DelegateObject> DelegateAdapterCreateFunc(std::string_view hostFullName,
                                                       ScriptPtr deleAdapterPtr, uint32_t guid,
                                                       DelegateHash deleHash);

  /// The names that a row's registration function hands over, in order.
  static std::vector<std::string> CallNames(const Row& row);

 private:
  /// The one writer of a hit's record: what the caller knew already stays, the function does not.
  static void FillHostToMonoInfo(HostToMonoInfo& info, void (*registFunc)(ScriptPtr classPtr),
                                 const std::string& monoNamespace, const std::string& monoClassName,
                                 const Type* type);
};

}  // namespace kr
