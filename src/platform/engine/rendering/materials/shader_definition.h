#pragma once

#include <map>

#include "platform/engine/rendering/device/render_state.h"
#include "platform/engine/rendering/materials/shader_properties.h"

namespace kr {

/// The usual places in the order of drawing.
struct RenderQueue {
  static constexpr int kBackground = 1000;
  static constexpr int kGeometry = 2000;
  static constexpr int kLastOpaque = 2500;
  static constexpr int kTransparent = 3000;
  static constexpr int kLast = 5000;
};

/// One way of drawing with a shader, or one kernel of a compute shader.
struct ShaderPass {
  /// A part of the state that a property of the material decides.
  struct VariableState {
    PropertyId property;
    void (*set)(RenderState& state, int value);
  };

  RenderState StateFor(const ShaderProperties& material) const;

  PropertyId tag;  ///< A kernel's name.
  RenderState state;
  std::vector<VariableState> variableStates;
  std::string vertex;    ///< Empty for the standard vertex stage.
  std::string fragment;  ///< A kernel's code.
};

/// What the text of a shader says; docs/rendering.md describes the format.
struct ShaderDefinition {
  /// Throws an invalid-data exception that names the line.
  static ShaderDefinition Parse(std::string_view text);
  /// Reads no further than the first line, where the name is.
  static std::string_view NameIn(std::string_view text);

  std::string name;
  int queue = RenderQueue::kGeometry;
  std::map<std::string, std::string> tags;
  PropertySheet defaults;
  /// The properties that the text declares, in its order; `defaults` also holds each texture's
  /// tiling.
  std::vector<PropertyId> properties;
  std::vector<PropertyId> keywords;
  std::string shared;
  std::vector<ShaderPass> passes;
  /// Whether it draws meshes that were joined in the world exactly as it draws them one by one.
  bool batches = false;
};

}  // namespace kr
