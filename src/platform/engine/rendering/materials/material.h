#pragma once

#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/rendering/textures/texture.h"

namespace kr {

/// What a material's emission gives to baked and real-time global illumination.
enum class MaterialGlobalIlluminationFlags {
  None = 0,
  RealtimeEmissive = 1,
  BakedEmissive = 2,
  AnyEmissive = 3,
  EmissiveIsBlack = 4,
};

constexpr TypeDecl DeclareType(MaterialGlobalIlluminationFlags) {
  return DeclareEnum("Engine.MaterialGlobalIlluminationFlags", Module::Engine, 4);
}

/// A shader with values for its properties and a choice of its keywords. A property that was
/// never set has the shader's default. `ShaderProperties` has the getters and setters.
class Material final : public Extends<Material, EngineObject>, public ShaderProperties {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Material", Module::Engine);
  static void Reflect(MemberTable& members);

  Material() = default;
  explicit Material(const Ref<Shader>& shader);
  explicit Material(const Ref<Material>& source);

  /// The engine's one shared material of a shader that `Shader::Find` knows.
  static Ref<Material> Shared(std::string_view shaderName);

  /// May be null, and then nothing is drawn. A new shader keeps the properties that were set.
  const Ref<Shader>& shader() const { return shader_; }
  void setShader(const Ref<Shader>& shader) { shader_ = shader; }
  int passCount() const { return shader_ ? shader_->passCount() : 0; }

  /// The shader's, while it is set to -1.
  int renderQueue() const;
  void setRenderQueue(int queue) { values_.queue = queue; }
  /// -1 where the shader's serves.
  int rawRenderQueue() const { return values_.queue; }

  // Nothing is baked here, and instances are drawn one by one: these are kept for the scripts.
  bool doubleSidedGI() const { return values_.doubleSidedGI; }
  void setDoubleSidedGI(bool on) { values_.doubleSidedGI = on; }
  MaterialGlobalIlluminationFlags globalIlluminationFlags() const { return values_.giFlags; }
  void setGlobalIlluminationFlags(MaterialGlobalIlluminationFlags flags) {
    values_.giFlags = flags;
  }
  bool enableInstancing() const { return values_.instancing; }
  void setEnableInstancing(bool on) { values_.instancing = on; }

  /// A pass that is off is not drawn; passes are named by their tag.
  void SetShaderPassEnabled(PropertyId tag, bool on) { values_.keywords.SetPassEnabled(tag, on); }
  bool GetShaderPassEnabled(PropertyId tag) const { return keywords().IsPassEnabled(tag); }

  const PropertyValue* FindProperty(PropertyId id) const override;
  void SetProperty(PropertyId id, PropertyValue value) override;

  /// "_Color" and "_MainTex".
  Color color() const { return GetColor("_Color"); }
  void setColor(Color color) { SetColor("_Color", color); }
  Ref<Texture> mainTexture() const;
  void setMainTexture(const Ref<Texture>& texture) { SetTexture("_MainTex", texture); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void setMainTextureScale(Vector2 scale) { SetTextureScale("_MainTex", scale); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void setMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }

  /// The properties that hold a texture, set on the material or declared by its shader.
  std::vector<String> GetTexturePropertyNames() const;
  std::vector<int> GetTexturePropertyNameIDs() const;
  /// The properties of a type, declared by the shader or set on the material. Texture tilings
  /// are part of their texture and not listed.
  std::vector<String> GetPropertyNames(MaterialPropertyType type) const;

  /// Shaders read these as the vector with the texture's name and "_ST".
  Vector2 GetTextureScale(PropertyId texture) const;
  Vector2 GetTextureOffset(PropertyId texture) const;
  void SetTextureScale(PropertyId texture, Vector2 scale);
  void SetTextureOffset(PropertyId texture, Vector2 offset);

  const KeywordSet& keywords() const { return values_.keywords; }
  void SetKeyword(PropertyId keyword, bool on) { values_.keywords.Set(keyword, on); }
  void EnableKeyword(PropertyId keyword) { SetKeyword(keyword, true); }
  void DisableKeyword(PropertyId keyword) { SetKeyword(keyword, false); }
  bool IsKeywordEnabled(PropertyId keyword) const { return keywords().Contains(keyword); }
  /// The names of the keywords that are on, in the order they were turned on.
  std::vector<String> shaderKeywords() const;
  /// Turns exactly these on.
  void setShaderKeywords(std::span<const String> names);

  /// The tag of a pass of the shader; empty for a pass that it does not have.
  std::string GetPassName(int pass) const;

  /// The material's own value of a tag, else the shader's, else empty.
  std::string GetTag(const std::string& tag) const { return GetTag(tag, true, ""); }
  /// Without fallbacks only the material's own value counts.
  std::string GetTag(const std::string& tag, bool searchFallbacks,
                     const std::string& defaultValue) const;
  /// An empty value brings the shader's back.
  void SetOverrideTag(const std::string& tag, const std::string& value);

  /// Takes over properties, keywords, tags and render queue, but not the shader.
  void CopyPropertiesFrom(const Ref<Material>& source);
  /// Takes over the values of the properties that this material's shader declares.
  void CopyMatchingPropertiesFromMaterial(const Ref<Material>& source);
  /// Sets every number property that both have, as vectors, colours or arrays of one length,
  /// to the blend of theirs at `t` (0 gives `start`'s, 1 `end`'s). Textures stay as they are.
  void Lerp(const Ref<Material>& start, const Ref<Material>& end, float t);

 protected:
  void DropReferences() override;

 private:
  struct Values {
    PropertySheet properties;
    KeywordSet keywords;
    std::map<std::string, std::string> tags;
    int queue = -1;
    bool doubleSidedGI = false;
    MaterialGlobalIlluminationFlags giFlags = MaterialGlobalIlluminationFlags::EmissiveIsBlack;
    bool instancing = false;
  };

  std::vector<PropertyId> AllPropertyIds() const;

  Vector4 TilingOf(PropertyId texture) const;

  Ref<Shader> shader_;
  Values values_;
};

}  // namespace kr
