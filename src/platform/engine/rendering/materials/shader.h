#pragma once

#include <memory>

#include "base/embedded_file.h"
#include "platform/engine/rendering/materials/keyword_set.h"
#include "platform/engine/rendering/materials/shader_definition.h"
#include "platform/engine/scene/engine_object.h"

namespace kr {

class CompiledPass;

/// Tagged passes of GLSL ES with their render state; docs/rendering.md describes the format. A
/// pass is compiled when it first draws. One that does not compile logs once and draws nothing.
class Shader : public Extends<Shader, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Shader", Module::Engine);

  explicit Shader(ShaderDefinition definition);
  ~Shader() override;

  /// Reads a shader, which `Find` then knows for as long as something else keeps it alive.
  static Ref<Shader> Parse(std::string_view text);
  /// Null if no shader has that name.
  static Ref<Shader> Find(std::string_view name);
  /// Lets `Find` know a folder's embedded shaders. Harmless to repeat.
  static void AddLibrary(std::span<const EmbeddedFile> files);

  static int PropertyToId(std::string_view name) { return PropertyId(name).value; }

  /// What shaders read for a property that neither they declare nor a material or block sets.
  static PropertySheet& globals();
  /// These are on for every material.
  static KeywordSet& globalKeywords();
  static void SetKeyword(PropertyId keyword, bool on) { globalKeywords().Set(keyword, on); }
  static void EnableKeyword(PropertyId keyword) { SetKeyword(keyword, true); }
  static void DisableKeyword(PropertyId keyword) { SetKeyword(keyword, false); }
  static bool IsKeywordEnabled(PropertyId keyword) { return globalKeywords().Contains(keyword); }

  /// Compiles every pass of every shader that is loaded, without keywords.
  static void WarmupAllShaders();
  /// No shader draws whose level of detail is above this; negative for no limit.
  static int globalMaximumLOD();
  static void setGlobalMaximumLOD(int lod);
  /// The pipeline's name, which shaders could test with their tags; kept for the scripts.
  static String globalRenderPipeline();
  static void setGlobalRenderPipeline(const String& name);

  const ShaderDefinition& definition() const { return definition_; }
  /// Its own limit, as `globalMaximumLOD` is for all.
  int maximumLOD() const { return maximumLod_; }
  void setMaximumLOD(int lod) { maximumLod_ = lod; }
  /// Whether its level of detail is within both limits and each pass compiles.
  bool isSupported();
  int renderQueue() const { return definition_.queue; }
  int passCount() const { return static_cast<int>(definition_.passes.size()); }
  /// The first pass with that tag, or -1.
  int FindPass(PropertyId tag) const;

  /// The properties that the shader declares, in the order of its text.
  int GetPropertyCount() const { return static_cast<int>(definition_.properties.size()); }
  /// -1 for a property that it does not declare.
  int FindPropertyIndex(PropertyId property) const;
  /// These throw for an index outside the declared properties.
  std::string GetPropertyName(int index) const { return PropertyAt(index).name(); }
  int GetPropertyNameId(int index) const { return PropertyAt(index).value; }
  float GetPropertyDefaultFloatValue(int index) const;
  Vector4 GetPropertyDefaultVectorValue(int index) const;
  int GetPropertyDefaultIntValue(int index) const;
  ShaderPropertyType GetPropertyType(int index) const { return Declared(index).type; }
  ShaderPropertyFlags GetPropertyFlags(int index) const;
  /// Throws unless the property is a range.
  Vector2 GetPropertyRangeLimits(int index) const;
  /// These two throw unless the property is a texture.
  TextureDimension GetPropertyTextureDimension(int index) const;
  std::string GetPropertyTextureDefaultName(int index) const;
  /// The keywords that it declares.
  std::vector<String> keywords() const;

  /// The pass for these keywords and the global ones; null if it does not compile, if the
  /// keywords leave the pass out, or if a limit of the level of detail is below the shader's.
  CompiledPass* Compiled(int pass, const KeywordSet& keywords);

 protected:
  void DropReferences() override;

 private:
  struct Variant {
    int pass;
    uint64_t keywords;
    std::unique_ptr<CompiledPass> compiled;
  };

  PropertyId PropertyAt(int index) const { return Declared(index).id; }
  const DeclaredProperty& Declared(int index) const;
  const DeclaredProperty& DeclaredTexture(int index) const;
  bool IsWithinLod() const;

  ShaderDefinition definition_;
  int maximumLod_ = -1;
  std::vector<Variant> variants_;
};

}  // namespace kr
