/*
 * Collects the members and layout of one bound class and turns them into the list of calls that
 * scripts make. Add and AddLayout fill it, Finish orders and numbers it, and internalCalls then
 * builds the full names. Finish has to come before internalCalls, or calls left at 0 have no
 * number yet.
 */
#include "bindings/wrap/class_binding.h"

#include <fmt/core.h>

#include <algorithm>

#include "bindings/wrap/script_names.h"
#include "bindings/wrap/signature_number.h"

namespace kr {

BoundMember& ClassBinding::Add(MemberKind kind, std::string_view name, BoundCall first,
                               BoundCall second) {
  // The reference is for use at once, as in a chained Abstract(); the sort in Finish moves members
  // between places.
  return members_.emplace_back(BoundMember{kind, std::string(name), first, second});
}

void ClassBinding::AddLayout(LayoutField field) {
  // Keeps the layout sorted with one field per offset. With fields at 0 and 8, one at 4 goes
  // between them; another at 8 replaces the old one only if it has a name.
  const auto place = std::find_if(layout_.begin(), layout_.end(), [&](const LayoutField& each) {
    return each.offset >= field.offset;
  });
  if (place == layout_.end() || place->offset != field.offset) {
    layout_.insert(place, field);
  } else if (!field.name.empty()) {
    *place = field;
  }
}

void ClassBinding::Finish() {
  // The stable sort keeps members of one kind in the order they were added.
  std::stable_sort(members_.begin(), members_.end(),
                   [](const BoundMember& a, const BoundMember& b) { return a.kind < b.kind; });
  for (BoundMember& member : members_) {
    for (BoundCall* call : {&member.first, &member.second}) {
      if (!call->function) continue;
      // Noted before the number is filled in, so Finish should run once: a second run would take
      // worked-out numbers for given ones.
      call->numberIsGiven = call->number != 0;
      if (!call->numberIsGiven) call->number = SignatureNumber(member, *call);
    }
  }
}

std::vector<ClassBinding::InternalCall> ClassBinding::internalCalls() const {
  const std::string classPart = ScriptNamespace(type_) + "." + ScriptClassName(type_);
  std::vector<InternalCall> calls;
  for (const BoundMember& member : members_) {
    const bool takesSuffix = member.isAbstract && !type_.isInterface();
    for (const BoundCall* call : {&member.first, &member.second}) {
      if (!call->function) continue;
      calls.push_back({fmt::format("{}{}::{}", classPart, takesSuffix ? kAdapterSuffix : "",
                                   CallName(member, *call)),
                       call->function, call->signature, call->natives});
    }
  }
  return calls;
}

}  // namespace kr
