#pragma once

// The stand-in of the calls that the host refuses, and who has been told of each refusal.

#include <optional>
#include <string>
#include <string_view>

#include "platform/glue/mono.h"

namespace kr::glue {

/// Stands in for every refused call. It reads and writes nothing: it takes no parameters, and the
/// runtime's frame around it throws the pending exception before the caller sees a result.
void RefusedCall();

/// The parameter list of the extern `method` as the runtime spells it when it binds the call.
std::string ParametersOf(MonoMethod* method);

/// The host binds the call `name` ("Namespace.Class::Call") to a function under the parameter
/// list `parameters` alone: an extern declared with any other list reaches `RefusedCall`, which
/// logs it once per domain.
void BoundInForm(std::string_view name, std::string_view parameters);
/// The parameter list under which the host bound `name` last, in this domain or an earlier one;
/// the runtime still binds it to the host's function unless a refusal replaced it.
std::optional<std::string> BoundForm(std::string_view name);
/// The host refuses the call `name` in every form, and has said why itself. Gives the parameter
/// list under which an earlier domain bound it, if one did, which the runtime still binds to the
/// host's function and the caller must refuse too.
std::optional<std::string> RefusedByHost(std::string_view name);
/// The call `form` ("Namespace.Class::Call(parameters)") is refused, and whoever refused it has
/// said so for each extern: the refusal adds no line of its own.
void AlreadyReported(std::string_view form);
/// A new domain has been told nothing yet.
void ForgetRefusals();

}  // namespace kr::glue
