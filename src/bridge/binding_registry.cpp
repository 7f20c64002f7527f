#include "bridge/binding_registry.h"

#include <map>
#include <string>

namespace kr {
namespace {

auto& Registries() {
  static std::map<std::string, BindingRegistry, std::less<>> registries;
  return registries;
}

}  // namespace

void BindingRegistry::Enter(std::string_view name, const BindingRegistry& registry) {
  Registries()[std::string(name)] = registry;
}

const BindingRegistry* BindingRegistry::Find(std::string_view name) {
  const auto found = Registries().find(name);
  return found == Registries().end() ? nullptr : &found->second;
}

}  // namespace kr
