#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/rendering/device/formats.h"

namespace kr {

/// Compiled and linked shader stages, with the inputs that they really use. The constructors
/// throw an invalid-data exception that carries the compiler's messages.
class GpuProgram {
 public:
  enum class InputKind { Floats, Integers, Matrix, Texture, Buffer };

  struct Input {
    std::string name;
    InputKind kind;
    int width = 1;  ///< Numbers in one element.
    int count = 1;  ///< Elements, for an array.
    int slot = 0;   ///< The location of numbers, a texture's unit, a buffer's binding.
    TextureDimension dimension = TextureDimension::Flat;
    std::vector<float> current;
  };

  GpuProgram(std::string_view vertexSource, std::string_view fragmentSource);
  explicit GpuProgram(std::string_view computeSource);
  GpuProgram(const GpuProgram&) = delete;
  GpuProgram& operator=(const GpuProgram&) = delete;
  ~GpuProgram();

  std::span<Input> inputs() { return inputs_; }

  void Use() const;
  /// The program must be in use. Missing numbers are zero; unchanged ones cost no driver call.
  static void SetNumbers(Input& input, std::span<const float> numbers);

  std::array<int, 3> groupSize() const;
  /// Runs the compute stage; whatever follows sees what it wrote.
  void Dispatch(int groupsX, int groupsY, int groupsZ) const;

 private:
  struct Stage {
    unsigned kind;
    std::string_view source;
  };

  void Build(std::initializer_list<Stage> stages);
  void ListUniforms();
  void ListBuffers();

  unsigned name_ = 0;
  std::vector<Input> inputs_;
};

}  // namespace kr
