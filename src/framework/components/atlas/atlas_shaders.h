#pragma once

#include <span>

#include "base/embedded_file.h"

namespace kr {

/// The shader that copies sprites into atlases.
std::span<const EmbeddedFile> AtlasShaders();

}  // namespace kr
