#pragma once

namespace kr {

/// An object, class or method of the script runtime. Objects move: a pointer to one is good on the
/// native stack or while it is pinned, never in a container on the heap.
struct ScriptObject;
using ScriptPtr = ScriptObject*;

}  // namespace kr
