#include "bindings/wrap/rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <span>
#include <stdexcept>

#include "bridge/mono_dll.h"
#include "bridge/mono_env.h"
#include "platform/engine/services/log.h"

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

/// How a call passes each argument, in the letters of `GetInternalCallParameters`: 'v' by value,
/// 'r' by reference, 'o' out.
std::string HostPassing(const ClassBinding::InternalCall& call) {
  const std::span<const Slot> parameters = call.signature->parameters;
  // The receiver, or the object that a constructor binds, comes before what scripts list.
  const size_t leading = call.natives.size() - 1 - parameters.size();
  std::string letters;
  for (size_t place = 0; place + 1 < call.natives.size(); ++place) {
    const NativeForm& form = call.natives[place + 1];
    const bool byAddress =
        form.kind == NativeForm::Kind::Address && form.target != NativeForm::Kind::None;
    const bool isOut = place >= leading && parameters[place - leading].passing == Passing::Out;
    letters.push_back(!byAddress ? 'v' : isOut ? 'o' : 'r');
  }
  return letters;
}

std::string Spelled(std::string_view letters) {
  std::string words;
  for (const char letter : letters) {
    if (!words.empty()) words += ", ";
    words += letter == 'v' ? "value" : letter == 'r' ? "ref" : "out";
  }
  return "(" + words + ")";
}

/// One extern as the scripts declare it: how it passes each parameter, in the letters of
/// `HostPassing`, and its parameter list as the runtime spells it when it binds the call.
struct Declaration {
  std::string_view passing;
  std::string_view parameters;
};

/// The internal calls that the scripts declare, class by class, as the glue describes them.
class DeclaredCalls {
 public:
  explicit DeclaredCalls(ScriptPtr scriptClass) : scriptClass_(scriptClass) {}

  /// What is wrong with the tables of the class of `callName`, if its assembly is damaged.
  std::string_view DamageOf(std::string_view callName) {
    const size_t colons = callName.find("::");
    if (!scriptClass_ || colons == std::string_view::npos) return {};
    return CallsOf(callName.substr(0, colons)).damage;
  }

  /// Empty where the scripts' assembly does not declare the call; more than one where it declares
  /// the name in several forms.
  std::span<const Declaration> Of(std::string_view callName) {
    const size_t colons = callName.find("::");
    if (!scriptClass_ || colons == std::string_view::npos) return {};
    const Calls& calls = CallsOf(callName.substr(0, colons));
    const auto found = calls.declarations.find(callName.substr(colons + 2));
    if (found == calls.declarations.end()) return {};
    return found->second;
  }

 private:
  /// The glue's lines, and views of them by method name.
  struct Calls {
    String lines;
    std::unordered_map<std::string_view, std::vector<Declaration>> declarations;
    std::string_view damage;
  };

  const Calls& CallsOf(std::string_view classPath) {
    for (const auto& [path, calls] : classes_) {
      if (path == classPath) return calls;
    }
    Calls& calls = classes_.emplace_back(std::string(classPath), Calls{}).second;
    calls.lines =
        KR_MonoDLL::GetInternalCallParameters(scriptClass_, classes_.back().first.c_str());
    std::string_view rest = calls.lines.isNull() ? std::string_view() : calls.lines.text();
    if (rest.starts_with('!')) {
      calls.damage = rest.substr(1, rest.find('\n') - 1);
      return calls;
    }
    while (!rest.empty()) {
      const std::string_view line = rest.substr(0, rest.find('\n'));
      rest.remove_prefix(std::min(rest.size(), line.size() + 1));
      const size_t first = line.find('\t');
      const size_t second = line.find('\t', first == std::string_view::npos ? first : first + 1);
      if (second == std::string_view::npos) continue;
      calls.declarations[line.substr(0, first)].push_back(
          {line.substr(first + 1, second - first - 1), line.substr(second + 1)});
    }
    return calls;
  }

  ScriptPtr scriptClass_;
  /// One or two: a row's calls are named after its class, or after its adapter. The views stay
  /// where their lines are.
  std::deque<std::pair<std::string, Calls>> classes_;
};

std::string InForm(std::string_view callName, const Declaration& declaration) {
  std::string name;
  name.reserve(callName.size() + declaration.parameters.size() + 2);
  name.append(callName).append("(").append(declaration.parameters).append(")");
  return name;
}

/// What the class's line says of a call that it declares otherwise than the host takes it.
std::string OtherForms(std::string_view callName, std::span<const Declaration> declarations,
                       std::string_view hostPassing) {
  std::vector<std::string> forms;
  for (const Declaration& declaration : declarations) forms.push_back(Spelled(declaration.passing));
  return fmt::format("{} {}{} for {}", callName.substr(callName.find("::") + 2),
                     declarations.size() > 1 ? "in several forms " : "", fmt::join(forms, " and "),
                     Spelled(hostPassing));
}

}  // namespace

void Row::RegistInternalCalls(ScriptPtr scriptClass) const {
  const ClassBinding binding = Describe();
  DeclaredCalls declared(scriptClass);
  std::vector<std::string> otherForms;
  std::string_view damage;
  for (const ClassBinding::InternalCall& call : binding.internalCalls()) {
    if (const std::string_view callDamage = declared.DamageOf(call.name); !callDamage.empty()) {
      damage = callDamage;
      KR_MonoDLL::RefuseInternalCall(call.name);
      continue;
    }
    const std::span<const Declaration> declarations = declared.Of(call.name);
    const std::string hostPassing = HostPassing(call);
    const bool sameForm = declarations.size() == 1 && declarations[0].passing == hostPassing;
    if (sameForm && LaysOutAsHost(*type, *call.signature)) {
      // Under its parameter list the call binds only externs that declare the same list, in any
      // assembly; the glue refuses the others.
      KR_MonoDLL::AddMonoInternalCall(InForm(call.name, declarations[0]), call.function);
      continue;
    }
    // Such a call would read or write past the script's value, or take an address for a value,
    // so scripts never enter it, in any form.
    KR_MonoDLL::RefuseInternalCall(call.name);
    for (const Declaration& declaration : declarations)
      KR_MonoDLL::RefuseInternalCall(InForm(call.name, declaration));
    if (!declarations.empty() && !sameForm)
      otherForms.push_back(OtherForms(call.name, declarations, hostPassing));
  }
  if (!damage.empty()) {
    Log::Error("The assembly of {} is damaged, and the host refuses the class's calls: {}",
               KR_MonoDLL::GetFullNameByClassPtr(scriptClass).text(), damage);
  }
  if (!otherForms.empty()) {
    Log::Error(
        "{} declares calls that pass their values otherwise than the host, which refuses "
        "them: {}",
        KR_MonoDLL::GetFullNameByClassPtr(scriptClass).text(), fmt::join(otherForms, "; "));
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
