#pragma once

// Calls into script code. Whatever it throws is caught here, logged, and answered with null.

#include <span>
#include <string_view>

#include "platform/glue/mono.h"

namespace kr::glue {

enum class Receiver { None, Instance };

/// Logs a script's exception with its stack.
void LogException(MonoObject* exception);

/// Each argument is an object or the address of a raw value.
MonoObject* Invoke(MonoMethod* method, MonoObject* receiver, void** arguments);

/// The first method of `owner` with that name that takes `arguments`, in which values are boxed.
MonoMethod* FindOverload(MonoClass* owner, std::string_view name, Receiver receiver,
                         std::span<const ScriptPtr> arguments);

/// Calls a method that FindOverload chose for these arguments.
MonoObject* InvokeBoxed(MonoMethod* method, MonoObject* receiver,
                        std::span<const ScriptPtr> arguments);

}  // namespace kr::glue
