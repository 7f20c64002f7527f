#pragma once

// The runtime's embedding interface, and the casts between its pointers and the host's opaque one.

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include "platform/glue/kr_mono_glue.h"

namespace kr::glue {

template <class T>
T* As(void* pointer) {
  return static_cast<T*>(pointer);
}

inline ScriptPtr ToScript(void* pointer) {
  return static_cast<ScriptPtr>(pointer);
}

/// The field of `object` that starts `offset` bytes into it. A reference must not be written this
/// way.
template <class T>
T& FieldAt(MonoObject* object, uint32_t offset) {
  return *reinterpret_cast<T*>(reinterpret_cast<char*>(object) + offset);
}

}  // namespace kr::glue
