#pragma once

#include "base/embedded_file.h"
#include "platform/engine/rendering/materials/shader.h"

namespace kr {

std::span<const EmbeddedFile> PerfToolsShaders();
/// Holds one file, the kernel that sums an overdraw picture.
std::span<const EmbeddedFile> OverdrawReduction();

/// `name` is what follows the tools' common prefix.
inline Ref<Shader> FindPerfToolsShader(const std::string& name) {
  Shader::AddLibrary(PerfToolsShaders());
  return Shader::Find("Hidden/PerfTools/OverdrawMonitor/" + name);
}

}  // namespace kr
