#pragma once

#include "support/scratch_folder.h"

namespace kr {

/// Fills the folder with a package whose scripts are version 1 of GameLaunch.cs.
void WriteWitnessPackage(const ScratchFolder& package);

/// The image of version 1 or 2 of those scripts.
std::string WitnessScripts(int version);

}  // namespace kr
