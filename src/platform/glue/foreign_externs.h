#pragma once

// Externs that other assemblies declare under the names of the mirror's classes. The runtime binds
// an extern to a host function by its class, name and the type names of its parameters alone, so
// such an extern may reach the host's function although it passes its values otherwise: `out`
// for `ref`, a class, or a struct of another size, of its own under the name of the mirror's,
// another result. Each is compared with the mirror's own extern of that name, and where they
// differ the call is refused for the domain, after the mirror's own externs have bound the host's
// function for good.

#include <string_view>

#include "platform/glue/mono.h"

namespace kr::glue {

/// The host has read the externs of the mirror's class `owner`, which its calls of `classPath`
/// are named after, and binds or refuses each call next. Takes the externs of that class's name
/// from the assemblies loaded so far.
void KnowMirrorClass(std::string_view classPath, MonoClass* owner);
/// The host has bound `name` ("Namespace.Class::Call") to `function` under `parameters`.
/// Refuses the call if an assembly loaded so far declares it otherwise than the mirror does.
void CompareForeignExterns(std::string_view name, std::string_view parameters,
                           const void* function);
/// Every assembly that the domain loads, before any of its code runs, with the key of its module.
/// Costs a pass over the names of its classes, unless one bears the name of a mirror class that
/// registered calls; a further pass for the first image of each module and assembly name, which
/// indexes them. A copy of a mirror class's own assembly is told once, and none of its classes is
/// compared.
void CheckForeignExterns(MonoAssembly* assembly, std::string_view module);
/// The image of the mirror classes registered in this domain at `place` (from 0), in the order of
/// their first registration; null past the last.
MonoImage* MirrorImage(size_t place);
/// A new domain knows no mirror and no assembly yet.
void ForgetForeignExterns();

}  // namespace kr::glue
