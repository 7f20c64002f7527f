#pragma once

#include <string>
#include <vector>

#include "bindings/wrap/rows.h"

namespace kr {

/// One line for each internal call of `rows`, in the order of `korvalith-bindings list`: the call's
/// name, a tab, and how its native function takes each argument and gives its result:
/// "Host_Engine.Transform::S_position_Impl3966164038	(handle as int32, Host_Engine.Vector3 as
/// 12-byte struct) -> void". Compiled scripts rely on these forms under these names.
std::vector<std::string> NativeFormLines(const Rows& rows);

}  // namespace kr
