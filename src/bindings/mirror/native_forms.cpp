/*
 * Builds the text lines that record how native functions take their arguments and give their
 * results. For a bound row, the members' calls are walked in step with the binding's list of
 * internal calls: the list supplies the names, the signatures the meanings. Rows of the bridge
 * group get the array wrap's calls instead. Two checks throw rather than let a name be paired with
 * another call's forms.
 */
#include "bindings/mirror/native_forms.h"

#include <fmt/format.h>

#include <stdexcept>

#include "bindings/mirror/csharp_names.h"
#include "bridge/array_wrap.h"

namespace kr {
namespace {

std::string Described(const std::string& meaning, const NativeForm& form) {
  return meaning.empty() ? form.text() : meaning + " as " + form.text();
}

std::string Meaning(const Slot& slot) {
  const char* keyword = slot.passing == Passing::Out   ? "out "
                        : slot.passing == Passing::Ref ? "ref "
                                                       : "";
  return keyword + csharp::TypeName(slot);
}

/// What stands before the arguments that scripts list, if anything does.
std::vector<std::string> LeadingMeanings(const Type& owner, const BoundMember& member,
                                         const BoundCall& call) {
  if (member.kind == MemberKind::Constructor) return {"new object"};
  if (!call.signature->hasReceiver) return {};
  return {owner.kind() == TypeKind::BlittableStruct ? "self" : "handle"};
}

/// `meanings` say what the arguments are, where that is known, in the order of `natives`.
std::string Line(const std::string& name, std::span<const NativeForm> natives,
                 const std::vector<std::string>& meanings, const std::string& resultMeaning) {
  std::vector<std::string> arguments;
  // `natives[0]` is the result, so argument i takes meaning i - 1: with the meanings "handle" and
  // "Host_Engine.Vector3", `natives[2]` is described as the vector.
  for (size_t i = 1; i < natives.size(); ++i) {
    arguments.push_back(Described(i - 1 < meanings.size() ? meanings[i - 1] : "", natives[i]));
  }
  return fmt::format(
      "{}\t({}) -> {}", name, fmt::join(arguments, ", "),
      natives[0].kind == NativeForm::Kind::None ? "void" : Described(resultMeaning, natives[0]));
}

void AddBound(const Row& row, std::vector<std::string>& lines) {
  const ClassBinding binding = row.Describe();
  const std::vector<ClassBinding::InternalCall> calls = binding.internalCalls();
  size_t next = 0;
  for (const BoundMember& member : binding.members()) {
    for (const BoundCall* call : {&member.first, &member.second}) {
      // A call without a function gives no line and must not advance `next`, which counts only the
      // calls written.
      if (!call->function) continue;
      if (calls.at(next).function != call->function) {
        throw std::logic_error("the calls of " + row.type->fullName() + " are out of step");
      }
      std::vector<std::string> meanings = LeadingMeanings(*row.type, member, *call);
      for (const Slot& slot : call->signature->parameters) meanings.push_back(Meaning(slot));
      // The one more is the result's form: a constructor with two parameters has three meanings,
      // "new object" among them, and so needs four natives.
      if (meanings.size() + 1 != call->natives.size()) {
        throw std::logic_error(calls[next].name + " takes other arguments than its signature says");
      }
      lines.push_back(
          Line(calls[next++].name, call->natives, meanings, Meaning(call->signature->result)));
    }
  }
}

}  // namespace

std::vector<std::string> NativeFormLines(const Rows& rows) {
  std::vector<std::string> lines;
  for (const Row& row : rows.all()) {
    if (row.group != Group::Bridge) {
      AddBound(row, lines);
      continue;
    }
    // No signatures are at hand for these calls, so the meanings stay empty and Described prints
    // the forms alone.
    for (const auto& call : System_Array_Wrap::internalCalls()) {
      lines.push_back(Line(call.name, call.natives, {}, ""));
    }
  }
  return lines;
}

}  // namespace kr
