#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/glue/mono.h"

namespace kr::glue {

/// Keeps the sizes of the blob and string heaps of `image`, read from the bytes that it was opened
/// from, until the domain ends. The runtime does not say where its heaps end.
void KnowHeaps(MonoImage* image, std::span<const uint8_t> bytes);
void ForgetHeaps();

/// Why the rows of the class's methods cannot be trusted, or empty when they can: a method whose
/// parameters, signature or name lie outside their table or heap would stop the runtime as it
/// reads the class's methods. Read before anything asks the runtime for them.
std::string ClassDamage(MonoClass* owner);

/// How a method takes each parameter, one letter each: 'v' by value, 'r' by reference, 'o' out.
/// Read from the assembly's own tables, so that no class that the signature names is loaded.
/// Empty for a signature that the reader does not follow, or of an image whose blob heap's size
/// is not known, which the caller may then ask the runtime about.
std::optional<std::string> DeclaredPassing(MonoMethod* method);

}  // namespace kr::glue
