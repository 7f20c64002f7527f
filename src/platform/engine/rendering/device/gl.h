#pragma once

// Included by the sources of this folder and by nothing else.

#include <GLES3/gl31.h>
// Needs the declarations above.
#include <GLES2/gl2ext.h>

#include <cstddef>

namespace kr::gl {

/// Makes the process's context on first use. Throws a not-supported exception without a driver.
void RequireContext();
bool HasContext();

bool HasExtension(const char* name);
void (*FindFunction(const char* name))();

/// The table's entry for an enumerator, or the first for a number that scripts made up.
template <class Enum, size_t Size>
GLenum Translate(Enum value, const GLenum (&table)[Size]) {
  const auto index = static_cast<size_t>(value);
  return table[index < Size ? index : 0];
}

}  // namespace kr::gl
