#pragma once

#include "base/function_ref.h"

namespace kr {

class MaterialPropertyBlock;
class Renderer;

/// Changes some of a renderer's own shader properties and keeps the others. All callers share one
/// scratch block, so `edit` must not call this again.
void EditPropertyBlock(Renderer& renderer, FunctionRef<void(MaterialPropertyBlock&)> edit);

}  // namespace kr
