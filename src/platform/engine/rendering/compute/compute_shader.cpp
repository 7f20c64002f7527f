/*
 * Parses a text into kernels, compiles them on demand and runs them on the device. A kernel's
 * number is its index among the parsed passes, and all kernels read the one property sheet that
 * this object is. Compiled picks or builds the variant for the keywords that are on, and Dispatch
 * binds the properties to it and starts it.
 */
#include "platform/engine/rendering/compute/compute_shader.h"

#include <algorithm>

#include "base/exception.h"
#include "platform/engine/assets/asset_loader.h"
#include "platform/engine/assets/asset_source.h"
#include "platform/engine/rendering/materials/compiled_pass.h"
#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/services/log.h"

namespace kr {

namespace {

constexpr int kMaxGroups = 65535;

const AssetLoader kLoader(".compute", [](AssetSource& source) -> Ref<EngineObject> {
  return New<ComputeShader>(source.bytes());
});

}  // namespace

ComputeShader::ComputeShader(std::string_view text) : definition_(ShaderDefinition::Parse(text)) {
  setName(definition_.name);
  // Assigns only the property sheet part of this object, so the properties start at the defaults
  // the text declares.
  PropertySheet::operator=(definition_.defaults);
}

// Defined here because the header only declares CompiledPass, and destroying the variants needs
// the full type.
ComputeShader::~ComputeShader() = default;

bool ComputeShader::HasKernel(std::string_view name) const {
  return std::ranges::count(definition_.passes, PropertyId(name), &ShaderPass::tag) > 0;
}

// If several kernels share a name, the first one is found.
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

// A bad index still throws; only a failure to compile gives false. A failed variant is not kept,
// so asking again compiles and logs again.
bool ComputeShader::IsSupported(int kernel) {
  CheckIndex(kernel, definition_.passes.size());
  try {
    Compiled(kernel);
    return true;
  } catch (const InvalidDataException& error) {
    Log::Error("Kernel {} of '{}' does not compile: {}", kernel, definition_.name, error.what());
    return false;
  }
}

void ComputeShader::DispatchIndirect(int kernel, const Ref<GraphicsBuffer>& arguments,
                                     uint32_t offset) {
  if (!arguments) ThrowArgumentNull("arguments");
  if (offset % 4 != 0) throw ArgumentException("The offset must be a multiple of 4 bytes.");
  std::array<uint32_t, 3> groups = {};
  arguments->Read(offset, std::as_writable_bytes(std::span(groups)));
  // Checked while still unsigned, since a huge count could turn negative in the cast to int. With
  // an offset of 4, a buffer of 9, 8, 4, 1 gives the groups 8, 4 and 1.
  for (uint32_t count : groups) CheckRange(0, count, kMaxGroups);
  Dispatch(kernel, static_cast<int>(groups[0]), static_cast<int>(groups[1]),
           static_cast<int>(groups[2]));
}

void ComputeShader::SetTexture(int kernel, PropertyId id, const Ref<Texture>& texture) {
  CheckIndex(kernel, definition_.passes.size());
  SetTexture(id, texture);
}

// A buffer set for one kernel is seen by the others too.
void ComputeShader::SetBuffer(int kernel, PropertyId id, const Ref<GraphicsBuffer>& buffer) {
  CheckIndex(kernel, definition_.passes.size());
  SetBuffer(id, buffer);
}

void ComputeShader::SetTextureFromGlobal(int kernel, PropertyId id, PropertyId global) {
  SetTexture(kernel, id, Shader::globals().GetTexture(global));
}

std::vector<String> ComputeShader::shaderKeywords() const {
  std::vector<String> names;
  for (PropertyId keyword : keywords_.all()) names.push_back(String(keyword.name()));
  return names;
}

// Replaces the whole set, so keywords that are not named go off here, though they may still be on
// globally.
void ComputeShader::setShaderKeywords(std::span<const String> names) {
  keywords_ = KeywordSet();
  for (const String& name : names) {
    if (!name.text().empty()) EnableKeyword(name);
  }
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
  // A destroyed shader that is still referenced holds no compiled kernels, and RequireAlive in
  // Compiled keeps it from building new ones.
  variants_.clear();
  Super::DropReferences();
}

CompiledPass& ComputeShader::Compiled(int kernel) {
  RequireAlive();
  CheckIndex(kernel, definition_.passes.size());
  uint64_t bits = 0;
  for (size_t i = 0; i < definition_.keywords.size(); ++i) {
    const PropertyId keyword = definition_.keywords[i];
    // Bit i stands for the i-th declared keyword: with the first and third on, the bits are 5.
    // Keywords the text does not declare set no bit and so cause no new variant.
    if (keywords_.Contains(keyword) || Shader::IsKeywordEnabled(keyword)) bits |= uint64_t{1} << i;
  }
  for (const Variant& variant : variants_) {
    if (variant.kernel == kernel && variant.keywords == bits) return *variant.compiled;
  }
  auto compiled = std::make_unique<CompiledPass>(definition_, definition_.passes[kernel], bits);
  // The variant owns its pass through a pointer, so the returned reference stays valid when the
  // vector grows.
  return *variants_.emplace_back(Variant{kernel, bits, std::move(compiled)}).compiled;
}

}  // namespace kr
