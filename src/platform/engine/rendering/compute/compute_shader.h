#pragma once

#include <memory>

#include "base/out.h"
#include "platform/engine/rendering/compute/graphics_buffer.h"
#include "platform/engine/rendering/materials/keyword_set.h"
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
  /// Whether the kernel compiles with the keywords that are on.
  bool IsSupported(int kernel);

  /// Throws if the kernel does not compile or lacks a buffer.
  void Dispatch(int kernel, int groupsX, int groupsY, int groupsZ);
  /// Takes the three group counts from a buffer, as 32-bit numbers from a byte offset.
  void DispatchIndirect(int kernel, const Ref<GraphicsBuffer>& arguments, uint32_t offset);

  /// All kernels share the properties: these only check that the kernel is there.
  void SetTexture(int kernel, PropertyId id, const Ref<Texture>& texture);
  void SetBuffer(int kernel, PropertyId id, const Ref<GraphicsBuffer>& buffer);
  /// Takes the global texture of that name as it is now.
  void SetTextureFromGlobal(int kernel, PropertyId id, PropertyId global);
  using PropertySheet::SetBuffer;
  using PropertySheet::SetTexture;

  /// Each keyword that the text declares is a macro in the kernels while it is on here or
  /// globally.
  const KeywordSet& keywords() const { return keywords_; }
  void SetKeyword(PropertyId keyword, bool on) { keywords_.Set(keyword, on); }
  void EnableKeyword(PropertyId keyword) { SetKeyword(keyword, true); }
  void DisableKeyword(PropertyId keyword) { SetKeyword(keyword, false); }
  bool IsKeywordEnabled(PropertyId keyword) const { return keywords_.Contains(keyword); }
  std::vector<String> shaderKeywords() const;
  void setShaderKeywords(std::span<const String> names);

 protected:
  void DropReferences() override;

 private:
  struct Variant {
    int kernel;
    uint64_t keywords;
    std::unique_ptr<CompiledPass> compiled;
  };

  CompiledPass& Compiled(int kernel);

  ShaderDefinition definition_;
  KeywordSet keywords_;
  std::vector<Variant> variants_;
};

}  // namespace kr
