#pragma once

#include <memory>

#include "base/out.h"
#include "platform/engine/rendering/compute/graphics_buffer.h"
#include "platform/engine/rendering/materials/shader_definition.h"
#include "platform/engine/scene/engine_object.h"

namespace kr {

class CompiledPass;

/// Kernels that run on the device outside any draw, written like a shader with `@kernel` sections.
/// All kernels share its properties; a storage block is set by the block's name.
class ComputeShader final : public Extends<ComputeShader, EngineObject>, public PropertySheet {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.ComputeShader", Module::Engine);

  /// Throws an invalid-data exception for a text that is not in the format.
  explicit ComputeShader(std::string_view text);
  ~ComputeShader() override;

  bool HasKernel(std::string_view name) const;
  /// Throws if there is none of that name.
  int FindKernel(std::string_view name) const;
  void GetGroupSize(int kernel, Out<int> x, Out<int> y, Out<int> z);

  /// Throws if the kernel does not compile or lacks a buffer.
  void Dispatch(int kernel, int groupsX, int groupsY, int groupsZ);

 protected:
  void DropReferences() override;

 private:
  CompiledPass& Compiled(int kernel);

  ShaderDefinition definition_;
  std::vector<std::unique_ptr<CompiledPass>> kernels_;
};

}  // namespace kr
