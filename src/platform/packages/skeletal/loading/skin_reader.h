#pragma once

#include "platform/packages/skeletal/loading/file_context.h"

namespace kr::skeletal {

/// Reads the "skins" of a skeleton file, once its bones and slots are known.
void ReadSkins(Json skins, const FileContext& file);

}  // namespace kr::skeletal
