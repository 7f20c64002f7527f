#pragma once

#include "platform/engine/rendering/device/gpu_program.h"
#include "platform/engine/rendering/materials/shader_definition.h"

namespace kr {

struct DrawLights;
class Texture;

/// Where the inputs of one draw or dispatch come from, the strongest first. After these come the
/// global properties.
struct ShaderInputs {
  const Matrix4x4* objectToWorld = nullptr;
  Color tint = Color::white();
  Texture* mainTexture = nullptr;
  Texture* lightmap = nullptr;
  Vector4 lightmapScaleOffset = {1, 1, 0, 0};
  const PropertySheet* block = nullptr;
  const ShaderProperties* material = nullptr;
  const DrawLights* lights = nullptr;  ///< None for null.
};

/// One pass of a shader, compiled for one choice of its keywords.
class CompiledPass {
 public:
  /// Bit n of `keywords` turns the definition's n-th keyword on. Throws what the compiler says.
  CompiledPass(const ShaderDefinition& shader, int pass, uint64_t keywords);
  /// The same for a compute shader's kernel.
  CompiledPass(const ShaderDefinition& shader, const ShaderPass& kernel, uint64_t keywords);

  const GpuProgram& program() const { return program_; }

  /// Makes the program current and gives it all of its inputs. False if it lacks a buffer.
  bool Bind(const ShaderInputs& inputs);

 private:
  enum class Source {
    Property,
    ObjectToWorld,
    Tint,
    LightmapScaleOffset,
    TexelSize,
    LightPositions,
    LightColors,
    LightSpots
  };

  struct Binding {
    Source source;
    PropertyId id;
  };

  void ListBindings();
  static void BindNumbers(GpuProgram::Input& input, const Binding& binding,
                          const ShaderInputs& inputs);

  GpuProgram program_;
  std::vector<Binding> bindings_;
};

}  // namespace kr
