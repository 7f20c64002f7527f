#pragma once

#include <map>

#include "platform/engine/rendering/device/formats.h"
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

/// How a shader declares a property, which says what a material's editor would show for it.
enum class ShaderPropertyType { Color, Vector, Float, Range, Texture, Int };

constexpr TypeDecl DeclareType(ShaderPropertyType) {
  return DeclareEnum("Engine.Rendering.ShaderPropertyType", Module::Engine, 5);
}

enum class ShaderPropertyFlags {
  None = 0,
  HideInInspector = 1,
  PerRendererData = 2,
  NoScaleOffset = 4,
  Normal = 8,
  HDR = 16,
  Gamma = 32,
  NonModifiableTextureData = 64,
  MainTexture = 128,
  MainColor = 256,
};

constexpr TypeDecl DeclareType(ShaderPropertyFlags) {
  return DeclareEnum("Engine.Rendering.ShaderPropertyFlags", Module::Engine, 0);
}

/// A property as the text of a shader declares it; its default is in `ShaderDefinition::defaults`.
struct DeclaredProperty {
  PropertyId id;
  ShaderPropertyType type = ShaderPropertyType::Vector;
  int flags = 0;
  Vector2 range;  ///< The least and the greatest value of a range.
  TextureDimension dimension = TextureDimension::Flat;
  std::string textureDefault;  ///< "white", "black" or "gray".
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
  /// tiling, unless the texture has no scale and offset.
  std::vector<DeclaredProperty> properties;
  std::vector<PropertyId> keywords;
  std::string shared;
  std::vector<ShaderPass> passes;
  /// The level of detail that it needs; it draws nothing where the limit is lower.
  int lod = 0;
  /// Whether it draws meshes that were joined in the world exactly as it draws them one by one.
  bool batches = false;
};

}  // namespace kr
