#include "bridge/support_calls.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/string.h"
#include "bridge/mono_dll.h"
#include "bridge/script_ptr.h"

namespace kr {
namespace {

/// The parameter lists with which the class of `classPath` declares each of its externs, as the
/// glue describes them: a line of name, passing and list for each extern. None for a class that
/// the domain lacks, or whose assembly is damaged.
class Declarations {
 public:
  explicit Declarations(const std::string& classPath) {
    const size_t dot = classPath.rfind('.');
    if (dot == std::string::npos) return;
    const ScriptPtr owner = KR_MonoDLL::GetMonoClassByName(classPath.substr(0, dot).c_str(),
                                                           classPath.substr(dot + 1).c_str());
    if (owner) lines_ = KR_MonoDLL::GetInternalCallParameters(owner, classPath.c_str());
    std::string_view rest = lines_.isNull() ? std::string_view() : lines_.text();
    if (rest.starts_with('!')) return;
    while (!rest.empty()) {
      const std::string_view line = rest.substr(0, rest.find('\n'));
      rest.remove_prefix(std::min(rest.size(), line.size() + 1));
      const size_t name = line.find('\t');
      const size_t passing = name == std::string_view::npos ? name : line.find('\t', name + 1);
      if (passing != std::string_view::npos)
        lists_[line.substr(0, name)].push_back(line.substr(passing + 1));
    }
  }

  /// Views of its lines, which stay where they are.
  Declarations(const Declarations&) = delete;
  Declarations& operator=(const Declarations&) = delete;

  std::span<const std::string_view> Of(std::string_view call) const {
    const auto found = lists_.find(call);
    return found == lists_.end() ? std::span<const std::string_view>() : found->second;
  }

 private:
  String lines_;
  std::unordered_map<std::string_view, std::vector<std::string_view>> lists_;
};

std::string InForm(std::string_view name, std::string_view parameters) {
  return std::string(name).append("(").append(parameters).append(")");
}

}  // namespace

void BindSupportCalls(std::span<const SupportCall> calls) {
  std::unordered_map<std::string, Declarations> classes;
  for (const SupportCall& call : calls) {
    const size_t colons = call.name.find("::");
    if (colons == std::string::npos) continue;
    const std::string classPath = call.name.substr(0, colons);
    auto found = classes.find(classPath);
    if (found == classes.end()) found = classes.try_emplace(classPath, classPath).first;
    const std::span<const std::string_view> lists =
        found->second.Of(std::string_view(call.name).substr(colons + 2));
    if (lists.size() == 1) {
      KR_MonoDLL::AddMonoInternalCall(InForm(call.name, lists[0]), call.function);
      continue;
    }
    KR_MonoDLL::RefuseInternalCall(call.name);
    for (const std::string_view parameters : lists)
      KR_MonoDLL::RefuseInternalCall(InForm(call.name, parameters));
  }
}

}  // namespace kr
