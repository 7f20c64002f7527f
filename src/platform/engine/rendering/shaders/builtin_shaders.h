#pragma once

#include "base/embedded_file.h"

namespace kr {

/// The shaders of this folder.
std::span<const EmbeddedFile> BuiltinShaders();

/// The code that stands before every shader's own.
std::span<const EmbeddedFile> ShaderSnippets();

}  // namespace kr
