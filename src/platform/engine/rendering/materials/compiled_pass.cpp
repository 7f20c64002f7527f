/*
 * Assembles the GLSL source of one shader pass or compute kernel for a set of keywords, compiles
 * it, and feeds the program its inputs before it runs. The constructors list once, by name, where
 * the value of each program input comes from. `Bind` then walks that list in step with the
 * program's inputs and sets textures, buffers and numbers from the `ShaderInputs` of the draw.
 * Properties are looked up in the property block, then in the material, then in the shader
 * globals.
 */
#include "platform/engine/rendering/materials/compiled_pass.h"

#include "platform/engine/rendering/compute/graphics_buffer.h"
#include "platform/engine/rendering/lighting/draw_lights.h"
#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/rendering/shaders/builtin_shaders.h"
#include "platform/engine/rendering/textures/texture_2d.h"

namespace kr {

namespace {

constexpr std::string_view kTexelSizeSuffix = "_TexelSize";

std::string Snippet(std::string_view name) {
  for (const EmbeddedFile& file : ShaderSnippets()) {
    if (file.name == name) return std::string(file.text);
  }
  return {};
}

std::string Preamble(const ShaderDefinition& shader, uint64_t keywords) {
  // GLSL wants the version directive before everything else, so the other text is appended to it.
  std::string text = "#version 310 es\n";
  for (size_t i = 0; i < shader.keywords.size(); ++i) {
    // Bit i of the mask stands for the shader's keyword i, so a mask of 5 defines the first and
    // the third. Reordering the keywords changes what an existing mask means.
    if (keywords >> i & 1) text += "#define " + shader.keywords[i].name() + " 1\n";
  }
  return text + Snippet("every_stage.glsl");
}

// The snippets come before the shader's shared code, and that before the pass's own, since GLSL
// needs names declared ahead of their use. A pass without a vertex stage gets the standard one.
std::string VertexSource(const ShaderDefinition& shader, int pass, uint64_t keywords) {
  const std::string& own = shader.passes[pass].vertex;
  return Preamble(shader, keywords) + Snippet("vertex_stage.glsl") + shader.shared +
         (own.empty() ? "void main() { StandardVertex(kr_Position); }" : own);
}

std::string FragmentSource(const ShaderDefinition& shader, int pass, uint64_t keywords) {
  const std::string& own = shader.passes[pass].fragment;
  // A program needs a `main` in its fragment stage, so a pass without one gets a stage that writes
  // zeros.
  return Preamble(shader, keywords) + Snippet("fragment_stage.glsl") + shader.shared +
         (own.empty() ? "void main() { kr_Output = vec4(0.0); }" : own);
}

const PropertyValue* Find(PropertyId id, const ShaderInputs& inputs) {
  // The first place that has the property wins, even if the value found there holds no resource.
  // `FindResource` then gives null and does not look further.
  const PropertyValue* value = inputs.block ? inputs.block->FindProperty(id) : nullptr;
  if (!value && inputs.material) value = inputs.material->FindProperty(id);
  return value ? value : Shader::globals().FindProperty(id);
}

template <class T>
T* FindResource(PropertyId id, const ShaderInputs& inputs) {
  const PropertyValue* value = Find(id, inputs);
  return value && value->resource ? Cast<T>(value->resource.get()) : nullptr;
}

/// A texture that is missing or destroyed samples as white.
Texture& FindTexture(PropertyId id, const ShaderInputs& inputs) {
  static const PropertyId kMainTexture = "_MainTex";
  static const PropertyId kLightmap = "kr_Lightmap";
  // These two come from the renderer rather than from a property. If the renderer has none, or it
  // has been destroyed, the ordinary lookup by name follows.
  Texture* texture = id == kMainTexture ? inputs.mainTexture
                     : id == kLightmap  ? inputs.lightmap
                                        : nullptr;
  if (!IsAlive(texture)) texture = FindResource<Texture>(id, inputs);
  return texture ? *texture : *Texture2D::whiteTexture();
}

void SetVector(GpuProgram::Input& input, Vector4 vector) {
  // Hands over the address of `x` as four numbers, which relies on the vector's members lying next
  // to each other in memory. `SetLights` does the same across a whole array of vectors.
  GpuProgram::SetNumbers(input, {&vector.x, 4});
}

/// Without lights the numbers are zero, which is black.
void SetLights(GpuProgram::Input& input, const ShaderInputs& inputs,
               std::array<Vector4, DrawLights::kMost> DrawLights::*array) {
  if (!inputs.lights) return GpuProgram::SetNumbers(input, {});
  const std::array<Vector4, DrawLights::kMost>& vectors = inputs.lights->*array;
  GpuProgram::SetNumbers(input, {&vectors.front().x, vectors.size() * 4});
}

}  // namespace

CompiledPass::CompiledPass(const ShaderDefinition& shader, int pass, uint64_t keywords)
    : program_(VertexSource(shader, pass, keywords), FragmentSource(shader, pass, keywords)) {
  ListBindings();
}

CompiledPass::CompiledPass(const ShaderDefinition& shader, const ShaderPass& kernel,
                           uint64_t keywords)
    : program_(Preamble(shader, keywords) + shader.shared + kernel.fragment) {
  ListBindings();
}

bool CompiledPass::Bind(const ShaderInputs& inputs) {
  // The program is made current first, because the setters below are static and are not told which
  // program they write to.
  program_.Use();
  const std::span<GpuProgram::Input> programInputs = program_.inputs();
  for (size_t i = 0; i < bindings_.size(); ++i) {
    // `bindings_[i]` describes input i of the program. `ListBindings` adds exactly one entry per
    // input in the same order, and skipping one there would shift all those after it.
    GpuProgram::Input& input = programInputs[i];
    if (input.kind == GpuProgram::InputKind::Texture) {
      FindTexture(bindings_[i].id, inputs).Resident().Bind(input.slot);
    } else if (input.kind == GpuProgram::InputKind::Buffer) {
      GraphicsBuffer* buffer = FindResource<GraphicsBuffer>(bindings_[i].id, inputs);
      // A missing texture can be replaced by white, but there is no such substitute for a buffer.
      // False tells the caller that the inputs are incomplete; those bound before this one stay
      // bound.
      if (!buffer || !buffer->IsValid()) return false;
      buffer->Resident().BindAsStorage(input.slot);
    } else {
      BindNumbers(input, bindings_[i], inputs);
    }
  }
  return true;
}

void CompiledPass::ListBindings() {
  for (const GpuProgram::Input& input : program_.inputs()) {
    std::string_view name = input.name;
    Source source = Source::Property;
    if (name == "kr_ObjectToWorld") source = Source::ObjectToWorld;
    if (name == "kr_Tint") source = Source::Tint;
    if (name == "kr_LightmapScaleOffset") source = Source::LightmapScaleOffset;
    if (name == "kr_LightPositions") source = Source::LightPositions;
    if (name == "kr_LightColors") source = Source::LightColors;
    if (name == "kr_LightSpots") source = Source::LightSpots;
    // "_MainTex_TexelSize" is stored under "_MainTex", so that `BindNumbers` looks up the very
    // texture whose size is wanted.
    if (name.ends_with(kTexelSizeSuffix)) {
      source = Source::TexelSize;
      name.remove_suffix(kTexelSizeSuffix.size());
    }
    bindings_.push_back({source, name});
  }
}

void CompiledPass::BindNumbers(GpuProgram::Input& input, const Binding& binding,
                               const ShaderInputs& inputs) {
  switch (binding.source) {
    case Source::Property: {
      const PropertyValue* value = Find(binding.id, inputs);
      // A property found nowhere is set from an empty span rather than skipped, so that the value
      // of an earlier draw does not linger in the program.
      return GpuProgram::SetNumbers(input, value ? value->numbers() : std::span<const float>());
    }
    case Source::ObjectToWorld:
      // Without a matrix nothing is set, and the input keeps what it held.
      if (inputs.objectToWorld) GpuProgram::SetNumbers(input, {inputs.objectToWorld->data(), 16});
      return;
    case Source::Tint:
      return SetVector(input, inputs.tint.ToVector4());
    case Source::LightmapScaleOffset:
      return SetVector(input, inputs.lightmapScaleOffset);
    case Source::TexelSize: {
      // Uses the same lookup as the texture itself, so the size fits what is really bound, even
      // the white replacement. A texture of 256 by 128 gives 1/256, 1/128, 256 and 128.
      const Vector2 texel = FindTexture(binding.id, inputs).texelSize();
      return SetVector(input, {texel.x, texel.y, 1 / texel.x, 1 / texel.y});
    }
    case Source::LightPositions:
      return SetLights(input, inputs, &DrawLights::positions);
    case Source::LightColors:
      return SetLights(input, inputs, &DrawLights::colors);
    case Source::LightSpots:
      return SetLights(input, inputs, &DrawLights::spots);
  }
}

}  // namespace kr
