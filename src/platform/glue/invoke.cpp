/*
 * Chooses a script method by name and argument types and runs it, turning a thrown exception into
 * a log entry and a null result. FindOverload matches boxed arguments against the signatures of a
 * class, and InvokeBoxed unboxes them for the method so chosen. The argument limit is checked only
 * in the first, and it keeps the second's array in bounds. A null result can thus be an exception,
 * a returned null or a void method.
 */
#include "platform/glue/invoke.h"

#include <mono/metadata/attrdefs.h>
#include <mono/metadata/loader.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "platform/glue/runtime.h"
#include "platform/glue/text.h"

namespace kr::glue {
namespace {

/// Arguments are kept on the stack, where the collector sees them.
constexpr size_t kMaxArguments = 64;

/// The host boxes an enumeration as its underlying integer.
MonoClass* WithoutEnum(MonoClass* valueClass) {
  if (!mono_class_is_enum(valueClass)) return valueClass;
  return mono_class_from_mono_type(mono_class_enum_basetype(valueClass));
}

bool Accepts(MonoType* parameter, MonoObject* argument) {
  const bool isPointer =
      mono_type_is_byref(parameter) || mono_type_get_type(parameter) == MONO_TYPE_PTR;
  if (isPointer || mono_type_is_generic_parameter(parameter)) return false;
  MonoClass* parameterClass = mono_class_from_mono_type(parameter);
  if (!mono_class_is_valuetype(parameterClass))
    return !argument || mono_object_isinst(argument, parameterClass);
  // Value classes must match exactly once enumerations are reduced: a boxed int fits an int or an
  // enum based on int, but is not widened to long.
  return argument && WithoutEnum(mono_object_get_class(argument)) == WithoutEnum(parameterClass);
}

bool Accepts(MonoMethod* method, std::span<const ScriptPtr> arguments) {
  MonoMethodSignature* signature = mono_method_signature(method);
  if (!signature || mono_signature_get_param_count(signature) != arguments.size()) return false;
  void* position = nullptr;
  for (ScriptPtr argument : arguments) {
    if (!Accepts(mono_signature_get_params(signature, &position), As<MonoObject>(argument)))
      return false;
  }
  return true;
}

}  // namespace

void LogException(MonoObject* exception) {
  MonoObject* failure = nullptr;
  MonoString* description = mono_object_to_string(exception, &failure);
  // ToString is itself script code and may throw; the class name is logged then.
  const std::unique_ptr<char, decltype(&std::free)> text(failure ? nullptr : ToUtf8(description),
                                                         &std::free);
  Log(LogLevel::Error, text ? text.get() : FullName(mono_object_get_class(exception)));
}

MonoObject* Invoke(MonoMethod* method, MonoObject* receiver, void** arguments) {
  MonoObject* exception = nullptr;
  MonoObject* result = mono_runtime_invoke(method, receiver, arguments, &exception);
  if (!exception) return result;
  LogException(exception);
  return nullptr;
}

MonoMethod* FindOverload(MonoClass* owner, std::string_view name, Receiver receiver,
                         std::span<const ScriptPtr> arguments) {
  if (!owner || arguments.size() > kMaxArguments) return nullptr;
  void* position = nullptr;
  while (MonoMethod* method = mono_class_get_methods(owner, &position)) {
    const bool isStatic = mono_method_get_flags(method, nullptr) & MONO_METHOD_ATTR_STATIC;
    // The first match wins: a null argument fits both F(string) and F(object), so the order of the
    // methods decides.
    if (name == mono_method_get_name(method) && isStatic == (receiver == Receiver::None) &&
        Accepts(method, arguments))
      return method;
  }
  return nullptr;
}

MonoObject* InvokeBoxed(MonoMethod* method, MonoObject* receiver,
                        std::span<const ScriptPtr> arguments) {
  std::array<void*, kMaxArguments> unboxed{};
  MonoMethodSignature* signature = mono_method_signature(method);
  void* position = nullptr;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const bool isReference =
        mono_type_is_reference(mono_signature_get_params(signature, &position));
    // A value goes as the address inside its box. Accepts has refused null for value parameters,
    // so there is a box to open.
    unboxed[i] = isReference ? arguments[i] : mono_object_unbox(As<MonoObject>(arguments[i]));
  }
  return Invoke(method, receiver, unboxed.data());
}

}  // namespace kr::glue
