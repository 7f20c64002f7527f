#include "bindings/wrap/signature_number.h"

#include <fmt/format.h>

#include <unordered_map>

#include "bridge/type_extensions.h"

namespace kr {
namespace {

/// Numbers that the script assemblies fix for a signature, whichever class has it.
const std::unordered_map<std::string_view, uint32_t> kFixedNumbers = {
    {"new()", 2142046568},
    {"new(int)", 141545816},
    {"field bool", 2907536540},
    {"field float", 1849612139},
    {"field int", 3802662998},
    {"field string", 4259967470},
    {"field ulong", 1994391843},
    {"field Engine.Color", 852446001},
    {"field object", 3910065990},
    {"field char[]", 4274210717},
    {"field float[]", 3330094497},
    {"field Engine.Quaternion", 3919836870},
    {"field Engine.Transform", 159054454},
    {"field Engine.Vector3", 3966164038},
    {"field Engine.Vector3[]", 1599516675},
    {"void Clear()", 3600838187},
    {"bool Remove(string)", 2223182764},
    {"get int Count", 1858697885},
    {"void Invoke()", 1395982135},
    {"void Invoke(int)", 3366107528},
    {"void Invoke(float)", 4252521015},
    {"void Invoke(Korvalith.AssetConfig)", 584534306},
};

std::string Spell(const Slot& slot) {
  const std::string name = TypeExtensions::GetFriendlyName(slot.type(), false);
  if (slot.passing == Passing::Copied) return "params " + name;
  return slot.passing == Passing::Out || slot.passing == Passing::Ref ? name + "&" : name;
}

std::string Spell(std::span<const Slot> slots) {
  std::vector<std::string> names;
  for (const Slot& slot : slots) names.push_back(Spell(slot));
  return fmt::to_string(fmt::join(names, ", "));
}

std::string SignatureText(const BoundMember& member, const BoundCall& call) {
  const bool isFirst = &call == &member.first;
  const std::span<const Slot> parameters = call.signature->parameters;
  const std::string result = Spell(call.signature->result);
  const auto value = [&] { return isFirst ? result : Spell(parameters.back()); };

  switch (member.kind) {
    case MemberKind::Constructor:
      return fmt::format("new({})", Spell(parameters));
    case MemberKind::Property:
      return fmt::format("{} {} {}", isFirst ? "get" : "set", value(), member.name);
    case MemberKind::Field:
      return fmt::format("field {}", value());
    case MemberKind::Indexer:
      return fmt::format("{} this[{}]", value(),
                         Spell(parameters.first(parameters.size() - !isFirst)));
    case MemberKind::Event:
      return fmt::format("{} {} {}", isFirst ? "add" : "remove", Spell(parameters), member.name);
    default:
      return fmt::format("{} {}({})", result, member.name, Spell(parameters));
  }
}

uint32_t Fnv1a(std::string_view text) {
  uint32_t hash = 2166136261;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619;
  return hash;
}

}  // namespace

uint32_t SignatureNumber(const BoundMember& member, const BoundCall& call) {
  const std::string text = SignatureText(member, call);
  const auto fixed = kFixedNumbers.find(text);
  return fixed != kFixedNumbers.end() ? fixed->second : Fnv1a(text);
}

}  // namespace kr
