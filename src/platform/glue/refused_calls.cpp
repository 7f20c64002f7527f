#include "platform/glue/refused_calls.h"

#include <mono/metadata/debug-helpers.h>
#include <mono/metadata/exception.h>
#include <mono/metadata/loader.h>

#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/glue/runtime.h"

namespace kr::glue {
namespace {

/// A refused call may be made on any thread of the scripts.
std::mutex refusalsMutex;
/// Looked up by the name as given: a class registers again in every domain.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};
using Names = std::unordered_set<std::string, NameHash, std::equal_to<>>;

/// The parameter list under which the host bound each call, whatever the domain.
std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> boundForms;
/// Of this domain: calls that the host refused, and has said so; externs already reported.
Names refusedByHost;
Names reported;

/// The extern that the scripts called. The runtime enters a refused call through a frame of its
/// own, which bears the extern's class, name and signature.
MonoMethod* CalledExtern() {
  MonoMethod* called = nullptr;
  mono_stack_walk(
      [](MonoMethod* method, int32_t, int32_t, mono_bool, void* found) -> mono_bool {
        *static_cast<MonoMethod**>(found) = method;
        return true;
      },
      &called);
  return called;
}

std::string Dotted(MonoClass* owner) {
  const std::string nameSpace = mono_class_get_namespace(owner);
  return nameSpace.empty() ? mono_class_get_name(owner)
                           : nameSpace + "." + mono_class_get_name(owner);
}

/// The call's name as the runtime looks it up: a nested class goes by its outer class alone.
std::string CallName(MonoMethod* method) {
  MonoClass* owner = mono_method_get_class(method);
  MonoClass* outer = mono_class_get_nesting_type(owner);
  return (outer ? Dotted(outer) + "/" : "") + Dotted(owner) + "::" + mono_method_get_name(method);
}

void Report(MonoMethod* method) {
  if (!method) return;
  std::string name = CallName(method);
  const std::string parameters = ParametersOf(method);
  std::optional<std::string> form;
  {
    const std::lock_guard lock(refusalsMutex);
    if (refusedByHost.contains(std::string_view(name)) ||
        !reported.insert(name + "(" + parameters + ")").second)
      return;
    const auto bound = boundForms.find(name);
    if (bound != boundForms.end()) form = bound->second;
  }
  const char* assembly = mono_image_get_name(mono_class_get_image(mono_method_get_class(method)));
  const std::string called =
      name + "(" + parameters + ") of " + (assembly ? assembly : "an assembly");
  // An earlier domain bound the call in this form, and this one has not yet.
  if (form == parameters) {
    Log(LogLevel::Error, called + " is called before the host has bound it in this domain, " +
                             "and the host refuses it");
    return;
  }
  Log(LogLevel::Error, called + " passes its values otherwise than the host, which takes " +
                           (form ? "(" + *form + ")" : "it in another form") + " and refuses it");
}

}  // namespace

std::string ParametersOf(MonoMethod* method) {
  MonoMethodSignature* signature = mono_method_signature(method);
  char* text = signature ? mono_signature_get_desc(signature, true) : nullptr;
  std::string parameters = text ? text : "";
  mono_free(text);
  return parameters;
}

void RefusedCall() {
  Report(CalledExtern());
  mono_runtime_set_pending_exception(
      mono_get_exception_invalid_operation(
          "The host refuses this call: a value in it differs in size from the host's, or is "
          "passed in another way"),
      false);
}

void BoundInForm(std::string_view name, std::string_view parameters) {
  const std::lock_guard lock(refusalsMutex);
  if (!refusedByHost.empty()) {
    if (const auto refused = refusedByHost.find(name); refused != refusedByHost.end())
      refusedByHost.erase(refused);
  }
  const auto bound = boundForms.find(name);
  if (bound == boundForms.end()) {
    boundForms.emplace(name, parameters);
  } else if (bound->second != parameters) {
    bound->second = parameters;
  }
}

std::optional<std::string> BoundForm(std::string_view name) {
  const std::lock_guard lock(refusalsMutex);
  const auto bound = boundForms.find(name);
  if (bound == boundForms.end()) return std::nullopt;
  return bound->second;
}

std::optional<std::string> RefusedByHost(std::string_view name) {
  const std::lock_guard lock(refusalsMutex);
  refusedByHost.emplace(name);
  const auto bound = boundForms.find(name);
  if (bound == boundForms.end()) return std::nullopt;
  std::string parameters = std::move(bound->second);
  boundForms.erase(bound);
  return parameters;
}

void AlreadyReported(std::string_view form) {
  const std::lock_guard lock(refusalsMutex);
  reported.emplace(form);
}

void ForgetRefusals() {
  const std::lock_guard lock(refusalsMutex);
  refusedByHost.clear();
  reported.clear();
}

}  // namespace kr::glue
