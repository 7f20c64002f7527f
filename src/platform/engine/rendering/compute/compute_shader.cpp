#include "platform/engine/rendering/compute/compute_shader.h"

#include <algorithm>

#include "base/exception.h"
#include "platform/engine/assets/asset_loader.h"
#include "platform/engine/assets/asset_source.h"
#include "platform/engine/rendering/materials/compiled_pass.h"

namespace kr {

namespace {

constexpr int kMaxGroups = 65535;

const AssetLoader kLoader(".compute", [](AssetSource& source) -> Ref<EngineObject> {
  return New<ComputeShader>(source.bytes());
});

}  // namespace

ComputeShader::ComputeShader(std::string_view text)
    : definition_(ShaderDefinition::Parse(text)), kernels_(definition_.passes.size()) {
  setName(definition_.name);
  PropertySheet::operator=(definition_.defaults);
}

ComputeShader::~ComputeShader() = default;

bool ComputeShader::HasKernel(std::string_view name) const {
  return std::ranges::count(definition_.passes, PropertyId(name), &ShaderPass::tag) > 0;
}

int ComputeShader::FindKernel(std::string_view name) const {
  if (!HasKernel(name)) throw ArgumentException("There is no kernel " + std::string(name) + ".");
  const auto& passes = definition_.passes;
  return static_cast<int>(std::ranges::find(passes, PropertyId(name), &ShaderPass::tag) -
                          passes.begin());
}

void ComputeShader::GetGroupSize(int kernel, Out<int> x, Out<int> y, Out<int> z) {
  const std::array<int, 3> size = Compiled(kernel).program().groupSize();
  x = size[0];
  y = size[1];
  z = size[2];
}

void ComputeShader::Dispatch(int kernel, int groupsX, int groupsY, int groupsZ) {
  for (int groups : {groupsX, groupsY, groupsZ}) CheckRange(0, groups, kMaxGroups);
  CompiledPass& compiled = Compiled(kernel);
  if (!compiled.Bind({.block = this})) {
    throw InvalidOperationException("The kernel needs a buffer that has not been set.");
  }
  compiled.program().Dispatch(groupsX, groupsY, groupsZ);
}

void ComputeShader::DropReferences() {
  Clear();
  kernels_.clear();
  Super::DropReferences();
}

CompiledPass& ComputeShader::Compiled(int kernel) {
  RequireAlive();
  std::unique_ptr<CompiledPass>& compiled = kernels_[CheckIndex(kernel, kernels_.size())];
  if (!compiled) compiled = std::make_unique<CompiledPass>(definition_, definition_.passes[kernel]);
  return *compiled;
}

}  // namespace kr
