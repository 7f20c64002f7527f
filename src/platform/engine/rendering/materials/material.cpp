/*
 * Implements the values, keywords and tags that a material lays over its shader. Nearly all state
 * sits in one `Values` struct, so copying a material is a single assignment, with the shader held
 * beside it. Reads go through FindProperty, which tries the material's own sheet and then the
 * shader's defaults; writes go to the own sheet, so a shader used by several materials keeps its
 * defaults. Texture tiling has no storage of its own: it is a vector property under a name derived
 * from the texture's.
 */
#include "platform/engine/rendering/materials/material.h"

#include <algorithm>

#include "base/exception.h"
#include "base/members.h"
#include "base/service.h"
#include "platform/engine/assets/asset_loader.h"
#include "platform/engine/rendering/loading/asset_readers.h"

namespace kr {

namespace {

const AssetLoader kFileLoader(".mat", &ReadMaterialFile);
const AssetLoader kRecordLoader(&TypeOf<Material>, &ReadMaterial);

// The transparent comparator lets `Shared` look up a string_view without building a string.
struct SharedMaterials {
  std::map<std::string, Ref<Material>, std::less<>> byShaderName;
};

PropertyId TilingId(PropertyId texture) {
  return texture.name() + "_ST";
}

}  // namespace

void Material::Reflect(MemberTable& members) {
  members.Field<&Material::shader_>("shader");
  members.Copied<&Material::values_>();
}

Material::Material(const Ref<Shader>& shader) : shader_(shader) {
  if (!shader) ThrowArgumentNull("shader");
  setName(shader->name());
}

Material::Material(const Ref<Material>& source) {
  if (!source) ThrowArgumentNull("source");
  setName(source->name());
  shader_ = source->shader_;
  values_ = source->values_;
}

// A cached material that has lost its shader is replaced by a new one. For an unknown name `Find`
// gives null and the constructor throws; the right side of the assignment runs first, so no empty
// entry is left in the map.
Ref<Material> Material::Shared(std::string_view shaderName) {
  auto& materials = Service<SharedMaterials>().byShaderName;
  const auto found = materials.find(shaderName);
  if (found != materials.end() && found->second && found->second->shader()) return found->second;
  return materials[std::string(shaderName)] = New<Material>(Shader::Find(shaderName));
}

int Material::renderQueue() const {
  if (values_.queue >= 0) return values_.queue;
  return shader_ ? shader_->renderQueue() : RenderQueue::kGeometry;
}

// The material's own value wins, even where it equals the default. Null means that neither the
// material nor its shader has the property.
const PropertyValue* Material::FindProperty(PropertyId id) const {
  const PropertyValue* own = values_.properties.FindProperty(id);
  return own || !shader_ ? own : shader_->definition().defaults.FindProperty(id);
}

void Material::SetProperty(PropertyId id, PropertyValue value) {
  RequireAlive();
  values_.properties.SetProperty(id, std::move(value));
}

// Null, not the shader's plain stand-in, while there is none.
Ref<Texture> Material::mainTexture() const {
  return values_.properties.GetTexture("_MainTex");
}

// The material's own ids come first, then the shader's defaults that are not among them, so no id
// appears twice.
std::vector<PropertyId> Material::AllPropertyIds() const {
  std::vector<PropertyId> ids = values_.properties.ids();
  if (shader_) {
    for (PropertyId id : shader_->definition().defaults.ids()) {
      if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
  }
  return ids;
}

std::vector<String> Material::GetTexturePropertyNames() const {
  std::vector<String> names;
  for (PropertyId id : AllPropertyIds()) {
    if (GetTexture(id)) names.push_back(String(id.name()));
  }
  return names;
}

std::vector<int> Material::GetTexturePropertyNameIDs() const {
  std::vector<int> ids;
  for (PropertyId id : AllPropertyIds()) {
    if (GetTexture(id)) ids.push_back(id.value);
  }
  return ids;
}

std::vector<String> Material::GetPropertyNames(MaterialPropertyType type) const {
  const std::vector<PropertyId> ids = AllPropertyIds();
  // A name counts as a tiling only if its texture exists: "_MainTex_ST" loses three characters and
  // "_MainTex" is looked up. A vector called "_Wind_ST" without a texture "_Wind" is still listed.
  const auto isTiling = [&](PropertyId id) {
    const std::string& name = id.name();
    if (!name.ends_with("_ST")) return false;
    const PropertyId texture = std::string_view(name).substr(0, name.size() - 3);
    return HasPropertyOf(texture, MaterialPropertyType::Texture);
  };
  std::vector<String> names;
  for (PropertyId id : ids) {
    // FindProperty cannot give null here, since the ids come from the two sheets that it searches.
    if (FindProperty(id)->type == type && !isTiling(id)) names.push_back(String(id.name()));
  }
  return names;
}

Vector2 Material::GetTextureScale(PropertyId texture) const {
  return TilingOf(texture).xy();
}

Vector2 Material::GetTextureOffset(PropertyId texture) const {
  const Vector4 tiling = TilingOf(texture);
  return {tiling.z, tiling.w};
}

void Material::SetTextureScale(PropertyId texture, Vector2 scale) {
  // Scale (x, y) and offset (z, w) share one vector, so the half that stays must be read before
  // the whole is written. With nothing set, a scale of (2, 2) stores (2, 2, 0, 0).
  const Vector2 offset = GetTextureOffset(texture);
  SetVector(TilingId(texture), {scale.x, scale.y, offset.x, offset.y});
}

void Material::SetTextureOffset(PropertyId texture, Vector2 offset) {
  const Vector2 scale = GetTextureScale(texture);
  SetVector(TilingId(texture), {scale.x, scale.y, offset.x, offset.y});
}

std::string Material::GetTag(const std::string& tag, bool searchFallbacks,
                             const std::string& defaultValue) const {
  if (values_.tags.contains(tag)) return values_.tags.at(tag);
  const bool shaderHasIt = searchFallbacks && shader_ && shader_->definition().tags.contains(tag);
  return shaderHasIt ? shader_->definition().tags.at(tag) : defaultValue;
}

void Material::SetOverrideTag(const std::string& tag, const std::string& value) {
  if (value.empty()) {
    values_.tags.erase(tag);
  } else {
    values_.tags[tag] = value;
  }
}

void Material::CopyPropertiesFrom(const Ref<Material>& source) {
  if (!source) ThrowArgumentNull("source");
  // This replaces the whole struct, including the passes that are off, the illumination flags and
  // instancing; values that only this material had are lost.
  values_ = source->values_;
}

void Material::CopyMatchingPropertiesFromMaterial(const Ref<Material>& source) {
  if (!source) ThrowArgumentNull("source");
  RequireAlive();
  if (!shader_) return;
  for (const DeclaredProperty& declared : shader_->definition().properties) {
    // Only values set on the source itself count. Where it relies on its shader's default, this
    // material keeps what it has.
    if (const PropertyValue* value = source->values_.properties.FindProperty(declared.id)) {
      SetProperty(declared.id, *value);
    }
  }
}

std::vector<String> Material::shaderKeywords() const {
  std::vector<String> names;
  for (PropertyId keyword : keywords().all()) names.push_back(String(keyword.name()));
  return names;
}

void Material::setShaderKeywords(std::span<const String> names) {
  // Loops over a copy, because DisableKeyword erases from the very vector that `all()` refers to.
  for (PropertyId on : std::vector(keywords().all())) DisableKeyword(on);
  for (const String& name : names) {
    if (!name.text().empty()) EnableKeyword(name);
  }
}

std::string Material::GetPassName(int pass) const {
  if (!shader_ || pass < 0 || pass >= passCount()) return "";
  return shader_->definition().passes[pass].tag.name();
}

// Properties that only have a default take part too, and the blend then becomes this material's
// own value. `t` is not clamped: from 2 to 4, a `t` of 1.5 gives 5.
void Material::Lerp(const Ref<Material>& start, const Ref<Material>& end, float t) {
  if (!start) ThrowArgumentNull("start");
  if (!end) ThrowArgumentNull("end");
  RequireAlive();
  std::vector<PropertyId> ids = start->values_.properties.ids();
  // Keeps each id single. If this material is also `start`, a repeated id would be blended a
  // second time from its already blended value.
  const auto addAll = [&](const std::vector<PropertyId>& more) {
    for (PropertyId id : more) {
      if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
  };
  addAll(end->values_.properties.ids());
  if (start->shader_) addAll(start->shader_->definition().defaults.ids());
  if (end->shader_) addAll(end->shader_->definition().defaults.ids());
  for (PropertyId id : ids) {
    const PropertyValue* from = start->FindProperty(id);
    const PropertyValue* to = end->FindProperty(id);
    // Skips what only one side has and whatever holds a resource, which cannot be blended.
    if (!from || !to || from->resource || to->resource) continue;
    if (from->array.size() != to->array.size()) continue;
    PropertyValue blend{.type = from->type};
    blend.vector = Vector4::LerpUnclamped(from->vector, to->vector, t);
    for (size_t i = 0; i < from->array.size(); ++i) {
      blend.array.push_back(from->array[i] + (to->array[i] - from->array[i]) * t);
    }
    // The blend is complete before it is stored, so `from` and `to` may point into this material's
    // own sheet.
    SetProperty(id, std::move(blend));
  }
}

void Material::DropReferences() {
  values_ = Values();
  Super::DropReferences();
}

Vector4 Material::TilingOf(PropertyId texture) const {
  const PropertyValue* tiling = FindProperty(TilingId(texture));
  // Without a stored tiling, scale 1 and offset 0 leave the texture coordinates unchanged.
  return tiling ? tiling->vector : Vector4{1, 1, 0, 0};
}

}  // namespace kr
