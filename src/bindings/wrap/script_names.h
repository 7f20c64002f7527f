#pragma once

#include "bindings/wrap/class_binding.h"

// The names that the host and the script assemblies must agree on.

namespace kr {

inline constexpr std::string_view kAdapterSuffix = "_Adapter";

/// The name under which the registry knows a type.
std::string RegistryKey(const Type& type);

/// "Host_Korvalith".
std::string ScriptNamespace(const Type& type);

/// The class that declares the type's internal calls: "HostGame/LaunchContext", "IFoo_Adapter".
std::string ScriptClassName(const Type& type);

/// The part of an internal call's name after the class: "G_url_Impl845016705".
std::string CallName(const BoundMember& member, const BoundCall& call);

}  // namespace kr
