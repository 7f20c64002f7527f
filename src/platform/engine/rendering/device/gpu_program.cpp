/*
 * Compiles and links shader stages, then asks the linked program which uniforms and storage blocks
 * it uses and lists them as inputs. Both constructors go through Build, which throws before any
 * listing if linking fails. Each numeric input keeps a copy of the values last sent, and
 * SetNumbers calls the driver only when they change. That call acts on the program in use, so Use
 * has to come first.
 */
#include "platform/engine/rendering/device/gpu_program.h"

#include <algorithm>
#include <cstring>

#include "base/arithmetic.h"
#include "base/exception.h"
#include "platform/engine/rendering/device/device.h"
#include "platform/engine/rendering/device/gl.h"

namespace kr {

namespace {

using Input = GpuProgram::Input;
using InputKind = GpuProgram::InputKind;

struct UniformType {
  GLenum type;
  InputKind kind;
  int width = 0;
  TextureDimension dimension = TextureDimension::Flat;
};

// The uniform types that can become inputs; ListUniforms passes over any other. Samplers have
// width 0, so they keep no numbers.
constexpr UniformType kUniformTypes[] = {
    {GL_FLOAT, InputKind::Floats, 1},
    {GL_FLOAT_VEC2, InputKind::Floats, 2},
    {GL_FLOAT_VEC3, InputKind::Floats, 3},
    {GL_FLOAT_VEC4, InputKind::Floats, 4},
    {GL_FLOAT_MAT4, InputKind::Matrix, 16},
    {GL_BOOL, InputKind::Integers, 1},
    {GL_INT, InputKind::Integers, 1},
    {GL_INT_VEC2, InputKind::Integers, 2},
    {GL_INT_VEC3, InputKind::Integers, 3},
    {GL_INT_VEC4, InputKind::Integers, 4},
    {GL_SAMPLER_2D, InputKind::Texture},
    {GL_SAMPLER_3D, InputKind::Texture, 0, TextureDimension::Volume},
    {GL_SAMPLER_CUBE, InputKind::Texture, 0, TextureDimension::Cube},
};

/// Returns the compiler's messages if it refuses the source.
std::string AttachStage(GLuint program, GLenum kind, std::string_view source) {
  const GLuint stage = glCreateShader(kind);
  const char* text = source.data();
  // The length is passed along because a string view need not end in a null character.
  const auto length = static_cast<GLint>(source.size());
  glShaderSource(stage, 1, &text, &length);
  glCompileShader(stage);

  GLint compiled = GL_FALSE;
  char messages[2048] = "";
  glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
  if (!compiled) glGetShaderInfoLog(stage, sizeof messages, nullptr, messages);
  glAttachShader(program, stage);
  // This only marks the stage for deletion: it lives on for as long as it is attached to the
  // program.
  glDeleteShader(stage);
  return messages;
}

void Send(const Input& input) {
  if (input.kind == InputKind::Matrix) {
    glUniformMatrix4fv(input.slot, input.count, GL_FALSE, input.current.data());
  } else if (input.kind == InputKind::Floats) {
    static constexpr std::array kSenders = {glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    // Widths here run from 1 to 4, so a width of 3 picks glUniform3fv at index 2.
    kSenders[input.width - 1](input.slot, input.count, input.current.data());
  } else {
    static constexpr std::array kSenders = {glUniform1iv, glUniform2iv, glUniform3iv, glUniform4iv};
    // Inputs keep their values as floats whatever their kind, so integers are converted just
    // before they are sent.
    std::vector<GLint> integers;
    for (float number : input.current) integers.push_back(ToInt(number));
    kSenders[input.width - 1](input.slot, input.count, integers.data());
  }
}

}  // namespace

GpuProgram::GpuProgram(std::string_view vertexSource, std::string_view fragmentSource) {
  Build({{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}});
}

GpuProgram::GpuProgram(std::string_view computeSource) {
  Build({{GL_COMPUTE_SHADER, computeSource}});
}

GpuProgram::~GpuProgram() {
  // Device must forget the program before its name is freed, since GL may use that name again.
  Device::Get().UseProgram(0);
  glDeleteProgram(name_);
}

void GpuProgram::Use() const {
  Device::Get().UseProgram(name_);
}

void GpuProgram::SetNumbers(Input& input, std::span<const float> numbers) {
  std::vector<float>& current = input.current;
  // Numbers beyond the input's size are ignored. A four-wide input given two numbers ends up as
  // those two followed by 0, 0.
  const size_t given = std::min(numbers.size(), current.size());
  const auto rest = current.begin() + given;
  // The given part is compared bit by bit, so a NaN set twice counts as unchanged. The rest must
  // already be zero, or stale values would stay on the device.
  const bool unchanged =
      (given == 0 || std::memcmp(current.data(), numbers.data(), given * sizeof(float)) == 0) &&
      std::all_of(rest, current.end(), [](float old) { return old == 0; });
  if (unchanged) return;

  std::copy_n(numbers.begin(), given, current.begin());
  std::fill(rest, current.end(), 0.f);
  Send(input);
}

std::array<int, 3> GpuProgram::groupSize() const {
  std::array<int, 3> size = {};
  glGetProgramiv(name_, GL_COMPUTE_WORK_GROUP_SIZE, size.data());
  return size;
}

void GpuProgram::Dispatch(int groupsX, int groupsY, int groupsZ) const {
  Use();
  glDispatchCompute(groupsX, groupsY, groupsZ);
  // GL does not order a shader's buffer writes with later commands by itself. All bits are set
  // because the results may be used next as vertices, as storage or in a copy.
  glMemoryBarrier(GL_ALL_BARRIER_BITS);
}

void GpuProgram::Build(std::initializer_list<Stage> stages) {
  gl::RequireContext();
  name_ = glCreateProgram();
  std::string messages;
  // A stage that does not compile is attached all the same. Linking then fails, and the error is
  // reported there.
  for (const Stage& stage : stages) messages += AttachStage(name_, stage.kind, stage.source);
  glLinkProgram(name_);

  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char linkMessages[2048] = "";
    glGetProgramInfoLog(name_, sizeof linkMessages, nullptr, linkMessages);
    // The destructor does not run when a constructor throws, so the name has to be deleted here.
    glDeleteProgram(name_);
    // If a stage left messages, they name the cause, and the link error is only its consequence.
    throw InvalidDataException(messages.empty() ? linkMessages : messages);
  }
  ListUniforms();
  ListBuffers();
}

void GpuProgram::ListUniforms() {
  GLint uniformCount = 0;
  glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &uniformCount);
  int nextUnit = 0;
  for (GLint i = 0; i < uniformCount; ++i) {
    char name[256] = "";
    GLint count = 0;
    GLenum type = 0;
    glGetActiveUniform(name_, i, sizeof name, nullptr, &count, &type, name);
    const auto* known = std::ranges::find(kUniformTypes, type, &UniformType::type);
    if (known == std::end(kUniformTypes)) continue;

    int slot = glGetUniformLocation(name_, name);
    if (known->kind == InputKind::Texture) {
      if (nextUnit == Device::kTextureUnits) continue;
      // Units are handed out in listing order, starting at 0, and stay fixed for the program's
      // life. From here on the slot holds the unit that the texture must be bound to, no longer
      // the uniform's location.
      glProgramUniform1i(name_, slot, nextUnit);
      slot = nextUnit++;
    }
    // GL reports an array as "name[0]", so the name is cut at the bracket. An array of 8 four-wide
    // vectors keeps 32 floats. They start at zero, as uniforms do after linking, so setting zeros
    // first needs no call.
    inputs_.push_back({std::string(name, std::strcspn(name, "[")), known->kind, known->width, count,
                       slot, known->dimension, std::vector<float>(known->width * count)});
  }
}

void GpuProgram::ListBuffers() {
  GLint bufferCount = 0;
  glGetProgramInterfaceiv(name_, GL_SHADER_STORAGE_BLOCK, GL_ACTIVE_RESOURCES, &bufferCount);
  for (GLint i = 0; i < bufferCount; ++i) {
    char name[256] = "";
    const GLenum property = GL_BUFFER_BINDING;
    GLint binding = 0;
    glGetProgramResourceName(name_, GL_SHADER_STORAGE_BLOCK, i, sizeof name, nullptr, name);
    glGetProgramResourceiv(name_, GL_SHADER_STORAGE_BLOCK, i, 1, &property, 1, nullptr, &binding);
    // The slot is the binding point to pass to GpuBuffer::BindAsStorage. The list of current
    // numbers stays empty.
    inputs_.push_back({.name = name, .kind = InputKind::Buffer, .slot = binding});
  }
}

}  // namespace kr
