#pragma once

// Text conversion. The runtime's own takes several times as long, and gives up on a lone surrogate;
// these carry one across as three bytes, and put U+FFFD in place of malformed UTF-8.

#include <string>
#include <string_view>

#include "platform/glue/mono.h"

namespace kr::glue {

/// A malloc'ed copy; null for null.
char* ToUtf8(MonoString* text);
char* MallocCopy(std::string_view text);

/// Null for null.
MonoString* FromUtf8(MonoDomain* domain, const char* text);

/// "Namespace.Outer/Inner"
std::string FullName(MonoClass* scriptClass);

}  // namespace kr::glue
