#pragma once

#include "platform/packages/skeletal/atlas/atlas.h"

namespace kr::skeletal {

/// Reads an atlas file (see docs/skeletal.md). Its texture coordinates run downwards, and its
/// pages have no materials yet. Throws an invalid-data exception that says what is wrong where.
Ref<Atlas> ReadAtlas(std::string_view text);

}  // namespace kr::skeletal
