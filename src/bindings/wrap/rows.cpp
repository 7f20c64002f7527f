#include "bindings/wrap/rows.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "bridge/mono_dll.h"
#include "bridge/mono_env.h"

namespace kr {

ClassBinding Row::Describe() const {
  ClassBinding binding(*type);
  if (describe) describe(*this, binding);
  binding.Finish();
  return binding;
}

namespace {

/// Whether the scripts lay out every value of the call as the host does. A struct that they lay
/// out otherwise loses all its members, static ones too.
bool LaysOutAsHost(const Type& type, const CallSignature& signature) {
  if (!KR_MonoEnv::HasHostSize(type) || !KR_MonoEnv::HasHostSize(signature.result.type()))
    return false;
  return std::all_of(signature.parameters.begin(), signature.parameters.end(),
                     [](const Slot& slot) { return KR_MonoEnv::HasHostSize(slot.type()); });
}

}  // namespace

void Row::RegistInternalCalls() const {
  const ClassBinding binding = Describe();
  for (const auto& [name, function, signature] : binding.internalCalls()) {
    // Such a call would read or write past the script's value, so scripts never enter it.
    if (LaysOutAsHost(*type, *signature)) {
      KR_MonoDLL::AddMonoInternalCall(name, function);
    } else {
      KR_MonoDLL::RefuseInternalCall(name);
    }
  }
}

Rows& Rows::Current() {
  static Rows rows;
  return rows;
}

void Rows::AddScriptSources(std::span<const EmbeddedFile> files) {
  scriptSources_.insert(scriptSources_.end(), files.begin(), files.end());
}

void Rows::Add(Row row) {
  if (row.group != Group::Bridge && row.type->module() <= Module::SystemCore) {
    row.group = Group::Library;
  }
  const auto [position, isNew] = positions_.emplace(row.type, rows_.size());
  if (isNew) {
    rows_.push_back(row);
    return;
  }
  Row& first = rows_[position->second];
  if (row.declaration && first.declaration && row.declaration != first.declaration) {
    throw std::logic_error(
        fmt::format("{} is bound twice, by two different declarations; only the first would count",
                    row.type->fullName()));
  }
  if (row.declaration && !first.declaration) {
    throw std::logic_error(fmt::format(
        "{} is added without members before it is bound with them; its members would never count",
        row.type->fullName()));
  }
  if (row.number != 0) first.number = row.number;
}

std::string_view GroupName(Group group) {
  constexpr std::string_view kNames[] = {"bridge",  "framework", "engine",
                                         "library", "tweening",  "skeleton"};
  return kNames[static_cast<size_t>(group)];
}

const Row* Rows::Find(const Type& type) const {
  const auto found = positions_.find(&type);
  return found == positions_.end() ? nullptr : &rows_[found->second];
}

}  // namespace kr
