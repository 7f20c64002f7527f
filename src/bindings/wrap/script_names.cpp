#include "bindings/wrap/script_names.h"

#include <fmt/core.h>

#include "bridge/type_extensions.h"

namespace kr {
namespace {

std::string MemberKey(const BoundMember& member, bool isFirst) {
  switch (member.kind) {
    case MemberKind::Constructor:
      return "Ctor";
    case MemberKind::Method:
      return fmt::format("{}_{}", member.isStatic() ? 'F' : 'M', member.name);
    case MemberKind::Operator:
      return fmt::format("O_{}", member.name);
    case MemberKind::Property:
    case MemberKind::Field:
      return fmt::format("{}_{}_Impl", isFirst ? 'G' : 'S', member.name);
    case MemberKind::Indexer:
      return isFirst ? "GetItem_Impl" : "SetItem_Impl";
    case MemberKind::Event:
      return fmt::format("{}_{}_Impl", isFirst ? 'A' : 'R', member.name);
    case MemberKind::DelegateCall:
      break;
  }
  return "NativeInvokeImpl";
}

}  // namespace

std::string RegistryKey(const Type& type) {
  return TypeExtensions::GetRegistryKey(type);
}

std::string ScriptNamespace(const Type& type) {
  return TypeExtensions::GetMonoNamespace(type);
}

std::string ScriptClassName(const Type& type) {
  return TypeExtensions::GetScriptClassName(type);
}

std::string CallName(const BoundMember& member, const BoundCall& call) {
  return MemberKey(member, &call == &member.first) + std::to_string(call.number);
}

}  // namespace kr
