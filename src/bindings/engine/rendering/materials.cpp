/*
 * Registers shaders, materials, property blocks and shader variants with the script binding
 * tables. Access to shader properties is written once as templates over the key type and
 * instantiated for String and for int, so scripts can name a property by text or by id.
 * DescribeProperties does this for Material and MaterialPropertyBlock, whose rows take an
 * instance, while DescribeGlobals adds static rows to Shader that act on Shader::globals(). Refill
 * and ItemsOf carry values between native code and script lists. AddMaterialRows ties each type to
 * its Describe overload.
 */
#include "bindings/engine/rendering/member_groups.h"
#include "platform/engine/rendering/commands/draw_settings.h"
#include "platform/engine/rendering/compute/graphics_buffer.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/materials/material_property_block.h"
#include "platform/engine/rendering/materials/shader_variant_collection.h"

namespace kr {
namespace {

// Replaces the contents of a list that the script owns, keeping the list object itself, so other
// holders of it see the new items. A list of 9, 9, 9 refilled with 1, 2 ends as 1, 2, and empty
// values leave it empty.
template <class T>
void Refill(const ListRef<T>& list, const std::vector<T>& values) {
  // Without this the new items would be appended to whatever the script left in the list.
  list->Clear();
  for (const T& value : values) list->Add(value);
}

// Gives a view of the list's items without copying them. A null list raises an argument error
// naming "values", the parameter name in the signatures that use this; an empty list gives an
// empty span. The span points into the list, so it must be used up before the list changes; the
// callers here pass it straight to a setter.
template <class T>
std::span<const T> ItemsOf(const ListRef<T>& list) {
  if (!list) ThrowArgumentNull("values");
  return list->span();
}

/// The has-tests, one for each type that a property can be set as.
template <class Key, class T>
void DescribeTypeTests(Wrap<T>& w) {
  using P = MaterialPropertyType;
  w.Method("HasFloat(key)", [](T& self, Key key) { return self.HasPropertyOf(key, P::Float); });
  w.Method("HasInt(key)", [](T& self, Key key) { return self.HasPropertyOf(key, P::Int); });
  // HasInteger looks at the stored value instead of asking HasPropertyOf as HasInt does.
  // FindProperty gives a null pointer for an unknown key, which makes the answer false, and a
  // property stored as Float is false here too.
  w.Method("HasInteger(key)", [](T& self, Key key) {
    const PropertyValue* value = self.FindProperty(key);
    return value && value->type == P::Int;
  });
  w.Method("HasVector(key)", [](T& self, Key key) { return self.HasPropertyOf(key, P::Vector); });
  // Colours are tested as P::Vector, so HasColor and HasVector give the same answer for a key. A
  // script cannot use them to tell a colour from a vector.
  w.Method("HasColor(key)", [](T& self, Key key) { return self.HasPropertyOf(key, P::Vector); });
  w.Method("HasMatrix(key)", [](T& self, Key key) { return self.HasPropertyOf(key, P::Matrix); });
  w.Method("HasTexture(key)", [](T& self, Key key) { return self.HasPropertyOf(key, P::Texture); });
  w.Method("HasBuffer(key)",
           [](T& self, Key key) { return self.HasPropertyOf(key, P::ComputeBuffer); });
  w.Method("HasConstantBuffer(key)",
           [](T& self, Key key) { return self.HasPropertyOf(key, P::ConstantBuffer); });
}

/// Integers, colour arrays, constant buffers and the forms of the arrays that fill a list.
template <class Key, class T>
void DescribeMoreProperties(Wrap<T>& w) {
  // The tests are added from here, so a type described by DescribeProperties gets them through
  // this function and must offer both HasPropertyOf and FindProperty.
  DescribeTypeTests<Key>(w);
  // Kept apart from GetInt in DescribeProperties: each row calls the method of its own name, and T
  // decides how the two treat a value.
  w.Method("GetInteger(key)", [](T& self, Key key) { return self.GetInteger(key); });
  w.Method("SetInteger(key, value)",
           [](T& self, Key key, int value) { self.SetInteger(key, value); });
  w.Method("GetColorArray(key)",
           [](T& self, Key key) { return Array<Color>::Of(self.GetColorArray(key)); });
  w.Method("SetColorArray(key, values)", [](T& self, Key key, const Array<Color>& values) {
    self.SetColorArray(key, values.span());
  });
  w.Method("SetConstantBuffer(key, buffer, offset, size)",
           [](T& self, Key key, const Ref<GraphicsBuffer>& buffer, int offset, int size) {
             self.SetConstantBuffer(key, buffer, offset, size);
           });
  // The two-argument getters share their names with the ones that return an array; the parameter
  // list tells them apart. These return nothing and write into the caller's list, whose earlier
  // items are lost.
  w.Method("GetFloatArray(key, values)", [](T& self, Key key, const ListRef<float>& values) {
    Refill(values, self.GetFloatArray(key));
  });
  w.Method("GetVectorArray(key, values)", [](T& self, Key key, const ListRef<Vector4>& values) {
    Refill(values, self.GetVectorArray(key));
  });
  w.Method("GetMatrixArray(key, values)", [](T& self, Key key, const ListRef<Matrix4x4>& values) {
    Refill(values, self.GetMatrixArray(key));
  });
  w.Method("GetColorArray(key, values)", [](T& self, Key key, const ListRef<Color>& values) {
    Refill(values, self.GetColorArray(key));
  });
  // ItemsOf runs before the setter is entered, so a null list raises the error and leaves the
  // property as it was.
  w.Method("SetFloatArray(key, values)", [](T& self, Key key, const ListRef<float>& values) {
    self.SetFloatArray(key, ItemsOf(values));
  });
  w.Method("SetVectorArray(key, values)", [](T& self, Key key, const ListRef<Vector4>& values) {
    self.SetVectorArray(key, ItemsOf(values));
  });
  w.Method("SetMatrixArray(key, values)", [](T& self, Key key, const ListRef<Matrix4x4>& values) {
    self.SetMatrixArray(key, ItemsOf(values));
  });
  w.Method("SetColorArray(key, values)", [](T& self, Key key, const ListRef<Color>& values) {
    self.SetColorArray(key, ItemsOf(values));
  });
}

// Run once for each key type, so that every member here exists in a String and an int form under
// the same label, told apart by the argument type alone. T has to provide all the methods called
// here and in the two groups below, for both kinds of key.
template <class Key, class T>
void DescribeProperties(Wrap<T>& w) {
  w.Method("HasProperty(key)", [](T& self, Key key) { return self.HasProperty(key); });
  w.Method("GetFloat(key)", [](T& self, Key key) { return self.GetFloat(key); });
  w.Method("GetInt(key)", [](T& self, Key key) { return self.GetInt(key); });
  w.Method("GetVector(key)", [](T& self, Key key) { return self.GetVector(key); });
  w.Method("GetColor(key)", [](T& self, Key key) { return self.GetColor(key); });
  w.Method("GetMatrix(key)", [](T& self, Key key) { return self.GetMatrix(key); });
  w.Method("GetTexture(key)", [](T& self, Key key) { return self.GetTexture(key); });
  w.Method("GetFloatArray(key)",
           [](T& self, Key key) { return Array<float>::Of(self.GetFloatArray(key)); });
  w.Method("GetVectorArray(key)",
           [](T& self, Key key) { return Array<Vector4>::Of(self.GetVectorArray(key)); });
  w.Method("GetMatrixArray(key)",
           [](T& self, Key key) { return Array<Matrix4x4>::Of(self.GetMatrixArray(key)); });
  // The single-value, texture and buffer setters come from this shared group, along with the array
  // setters for vectors and matrices. Adding one of those to this function as well would register
  // it twice.
  DescribePropertySetters<Key>(w);
  // Float and int arrays are added here because the shared setter group has array forms for
  // vectors and matrices only.
  w.Method("SetFloatArray(key, values)", [](T& self, Key key, const Array<float>& values) {
    self.SetFloatArray(key, values.span());
  });
  w.Method("SetIntArray(key, values)", [](T& self, Key key, const Array<int>& values) {
    self.SetIntArray(key, values.span());
  });
  DescribeMoreProperties<Key>(w);
}

template <class Key>
void DescribeMoreGlobals(Wrap<Shader>& w) {
  // This holds the function, not its result, so globals() is called afresh each time a script uses
  // a row. Being static and constexpr, it can be named in the lambdas without a capture.
  static constexpr auto kAll = &Shader::globals;
  w.Static("GetGlobalInteger(key)", [](Key key) { return kAll().GetInteger(key); });
  w.Static("SetGlobalInteger(key, value)",
           [](Key key, int value) { kAll().SetInteger(key, value); });
  w.Static("GetGlobalFloatArray(key)",
           [](Key key) { return Array<float>::Of(kAll().GetFloatArray(key)); });
  w.Static("GetGlobalVectorArray(key)",
           [](Key key) { return Array<Vector4>::Of(kAll().GetVectorArray(key)); });
  w.Static("GetGlobalMatrixArray(key)",
           [](Key key) { return Array<Matrix4x4>::Of(kAll().GetMatrixArray(key)); });
  // As with the instance members, the list forms reuse the name of the array forms and fill the
  // caller's list through Refill, dropping what it held.
  w.Static("GetGlobalFloatArray(key, values)", [](Key key, const ListRef<float>& values) {
    Refill(values, kAll().GetFloatArray(key));
  });
  w.Static("GetGlobalVectorArray(key, values)", [](Key key, const ListRef<Vector4>& values) {
    Refill(values, kAll().GetVectorArray(key));
  });
  w.Static("GetGlobalMatrixArray(key, values)", [](Key key, const ListRef<Matrix4x4>& values) {
    Refill(values, kAll().GetMatrixArray(key));
  });
  // A null list is refused by ItemsOf before the setter is entered, so the global keeps its value.
  w.Static("SetGlobalFloatArray(key, values)", [](Key key, const ListRef<float>& values) {
    kAll().SetFloatArray(key, ItemsOf(values));
  });
  w.Static("SetGlobalVectorArray(key, values)", [](Key key, const ListRef<Vector4>& values) {
    kAll().SetVectorArray(key, ItemsOf(values));
  });
  w.Static("SetGlobalMatrixArray(key, values)", [](Key key, const ListRef<Matrix4x4>& values) {
    kAll().SetMatrixArray(key, ItemsOf(values));
  });
  w.Static("SetGlobalConstantBuffer(key, buffer, offset, size)",
           [](Key key, const Ref<GraphicsBuffer>& buffer, int offset, int size) {
             kAll().SetConstantBuffer(key, buffer, offset, size);
           });
}

// The static counterpart of DescribeProperties. The rows there take a T& self, which a static
// member does not have, so the globals need their own rows, and a property kind added in one place
// does not appear in the other. The type tests have no global form here.
template <class Key>
void DescribeGlobals(Wrap<Shader>& w) {
  static constexpr auto kAll = &Shader::globals;
  w.Static("GetGlobalFloat(key)", [](Key key) { return kAll().GetFloat(key); });
  w.Static("GetGlobalInt(key)", [](Key key) { return kAll().GetInt(key); });
  w.Static("GetGlobalVector(key)", [](Key key) { return kAll().GetVector(key); });
  w.Static("GetGlobalColor(key)", [](Key key) { return kAll().GetColor(key); });
  w.Static("GetGlobalMatrix(key)", [](Key key) { return kAll().GetMatrix(key); });
  w.Static("GetGlobalTexture(key)", [](Key key) { return kAll().GetTexture(key); });
  w.Static("SetGlobalFloat(key, value)", [](Key key, float value) { kAll().SetFloat(key, value); });
  w.Static("SetGlobalInt(key, value)", [](Key key, int value) { kAll().SetInt(key, value); });
  w.Static("SetGlobalVector(key, value)",
           [](Key key, Vector4 value) { kAll().SetVector(key, value); });
  w.Static("SetGlobalColor(key, value)", [](Key key, Color value) { kAll().SetColor(key, value); });
  w.Static("SetGlobalMatrix(key, m)",
           [](Key key, const Matrix4x4& m) { kAll().SetMatrix(key, m); });
  w.Static("SetGlobalTexture(key, t)",
           [](Key key, const Ref<Texture>& t) { kAll().SetTexture(key, t); });
  w.Static("SetGlobalBuffer(key, buffer)",
           [](Key key, const Ref<GraphicsBuffer>& buffer) { kAll().SetBuffer(key, buffer); });
  // These take script arrays; the forms that take lists are in DescribeMoreGlobals, under the same
  // names.
  w.Static("SetGlobalFloatArray(key, values)",
           [](Key key, const Array<float>& values) { kAll().SetFloatArray(key, values.span()); });
  w.Static("SetGlobalVectorArray(key, values)", [](Key key, const Array<Vector4>& values) {
    kAll().SetVectorArray(key, values.span());
  });
  w.Static("SetGlobalMatrixArray(key, values)", [](Key key, const Array<Matrix4x4>& values) {
    kAll().SetMatrixArray(key, values.span());
  });
  DescribeMoreGlobals<Key>(w);
}

void Describe(Wrap<Shader>& w) {
  w.Static<&Shader::Find>("Find(name)");
  w.Static<&Shader::Parse>("Parse(text)");
  w.Static<&Shader::PropertyToId>("PropertyToId(name)");
  w.Static("SetKeyword(keyword, on)",
           [](String keyword, bool on) { Shader::SetKeyword(keyword, on); });
  w.Static("EnableKeyword(keyword)", [](String keyword) { Shader::EnableKeyword(keyword); });
  w.Static("DisableKeyword(keyword)", [](String keyword) { Shader::DisableKeyword(keyword); });
  w.Static("IsKeywordEnabled(keyword)",
           [](String keyword) { return Shader::IsKeywordEnabled(keyword); });
  // The two calls give each global accessor a form by name and a form by id. Dropping one would
  // take that form away from all of the global members at once.
  DescribeGlobals<String>(w);
  DescribeGlobals<int>(w);
  w.Method("FindPass(tag)", [](Shader& self, String tag) { return self.FindPass(tag); });
  w.Method("FindPropertyIndex(name)",
           [](Shader& self, String name) { return self.FindPropertyIndex(name); });
  w.Method<&Shader::GetPropertyCount>("GetPropertyCount");
  w.Method<&Shader::GetPropertyName>("GetPropertyName(index)");
  w.Method<&Shader::GetPropertyNameId>("GetPropertyNameId(index)");
  w.Method<&Shader::GetPropertyDefaultFloatValue>("GetPropertyDefaultFloatValue(index)");
  w.Method<&Shader::GetPropertyDefaultVectorValue>("GetPropertyDefaultVectorValue(index)");
  w.Method<&Shader::GetPropertyDefaultIntValue>("GetPropertyDefaultIntValue(index)");
  w.Method<&Shader::GetPropertyType>("GetPropertyType(index)");
  w.Method<&Shader::GetPropertyFlags>("GetPropertyFlags(index)");
  w.Method<&Shader::GetPropertyRangeLimits>("GetPropertyRangeLimits(index)");
  w.Method<&Shader::GetPropertyTextureDimension>("GetPropertyTextureDimension(index)");
  w.Method<&Shader::GetPropertyTextureDefaultName>("GetPropertyTextureDefaultName(index)");
  // A pass's own tag is its light mode; the other tags are the shader's.
  // A pass carries one tag, its light mode; the other tags are the shader's own.
  w.Method("FindPassTagValue(pass, tag)", [](Shader& self, int pass, ShaderTagId tag) {
    const auto& passes = self.definition().passes;
    // The index is checked before the tag is compared, so the pass number goes through CheckIndex
    // even when the tag asked for is not the light mode.
    const ShaderTagId lightMode{passes[CheckIndex(pass, passes.size())].tag.value};
    // A default ShaderTagId stands for "no such tag" here. Asking pass 0 for LightMode gives that
    // pass's tag; asking it for any other name gives the default.
    return tag == ShaderTagId::Named("LightMode") ? lightMode : ShaderTagId();
  });
  // A shader of this engine is one group of passes.
  w.Method("GetPassCountInSubshader(subshader)", [](Shader& self, int subshader) {
    // With a size of 1, the only index in range is 0. The count returned is then that of the whole
    // shader.
    CheckIndex(subshader, 1);
    return self.passCount();
  });
  w.Method("FindSubshaderTagValue(subshader, tag)",
           [](Shader& self, int subshader, ShaderTagId tag) {
             CheckIndex(subshader, 1);
             const auto& tags = self.definition().tags;
             // The shader's tags are stored under their names, while the script passes an id, so
             // the id is first turned back into text through PropertyId. Tag ids must therefore
             // come from the same numbering as property ids.
             const auto found = tags.find(PropertyId(tag.id).name());
             // The stored value is text too and has to be turned into an id on the way out. A tag
             // that the shader lacks gives a default ShaderTagId rather than an error.
             return found == tags.end() ? ShaderTagId() : ShaderTagId::Named(found->second);
           });
  w.Static<&Shader::WarmupAllShaders>("WarmupAllShaders");
  w.Property("keywords", [](Shader& self) { return Array<String>::Of(self.keywords()); });
  w.Property<&Shader::renderQueue>("renderQueue");
  w.Property<&Shader::passCount>("passCount");
  // Has to agree with the size of 1 given to CheckIndex in the two subshader lookups above: a
  // script that loops from 0 to this count then stays in range.
  w.Property("subshaderCount", [](Shader&) { return 1; });
  w.Property<&Shader::maximumLOD, &Shader::setMaximumLOD>("maximumLOD");
  w.Property<&Shader::isSupported>("isSupported");
  w.Property<&Shader::globalMaximumLOD, &Shader::setGlobalMaximumLOD>("globalMaximumLOD");
  w.Property<&Shader::globalRenderPipeline, &Shader::setGlobalRenderPipeline>(
      "globalRenderPipeline");
}

// Texture scale and offset by key. Only Material gets these rows; MaterialPropertyBlock, which
// shares the other property members, does not.
template <class Key>
void DescribeTiling(Wrap<Material>& w) {
  w.Method("GetTextureScale(key)",
           [](Material& self, Key key) { return self.GetTextureScale(key); });
  w.Method("GetTextureOffset(key)",
           [](Material& self, Key key) { return self.GetTextureOffset(key); });
  w.Method("SetTextureScale(key, scale)",
           [](Material& self, Key key, Vector2 scale) { self.SetTextureScale(key, scale); });
  w.Method("SetTextureOffset(key, offset)",
           [](Material& self, Key key, Vector2 offset) { self.SetTextureOffset(key, offset); });
}

// Material combines the shared property rows, the tiling rows and its own members. Each of the two
// templates is run for String and for int, and the pairs must stay complete, or a property could
// be reached by name but not by id.
void Describe(Wrap<Material>& w) {
  w.Constructor<const Ref<Shader>&>("(shader)");
  w.Constructor<const Ref<Material>&>("(source)");
  w.Static<&Material::Shared>("Shared(shaderName)");
  DescribeProperties<String>(w);
  DescribeProperties<int>(w);
  DescribeTiling<String>(w);
  DescribeTiling<int>(w);
  w.Method("SetKeyword(name, on)",
           [](Material& self, String name, bool on) { self.SetKeyword(name, on); });
  w.Method("EnableKeyword(name)", [](Material& self, String name) { self.EnableKeyword(name); });
  w.Method("DisableKeyword(name)", [](Material& self, String name) { self.DisableKeyword(name); });
  w.Method("IsKeywordEnabled(name)",
           [](Material& self, String name) { return self.IsKeywordEnabled(name); });
  // GetTag has one row for each number of arguments. Only the three-argument row lets the script
  // choose the default value; the two-argument row supplies one itself.
  w.Method("GetTag(tag)", [](Material& self, const std::string& tag) { return self.GetTag(tag); });
  w.Method("GetTag(tag, searchFallbacks)",
           [](Material& self, const std::string& tag, bool searchFallbacks) {
             return self.GetTag(tag, searchFallbacks, "");
           });
  w.Method("GetTag(tag, searchFallbacks, defaultValue)",
           [](Material& self, const std::string& tag, bool searchFallbacks,
              const std::string& defaultValue) {
             return self.GetTag(tag, searchFallbacks, defaultValue);
           });
  w.Method("SetShaderPassEnabled(pass, on)",
           [](Material& self, String pass, bool on) { self.SetShaderPassEnabled(pass, on); });
  w.Method("GetShaderPassEnabled(pass)",
           [](Material& self, String pass) { return self.GetShaderPassEnabled(pass); });
  w.Method<&Material::CopyMatchingPropertiesFromMaterial>(
      "CopyMatchingPropertiesFromMaterial(source)");
  w.Method("GetPropertyNames(type)", [](Material& self, MaterialPropertyType type) {
    return Array<String>::Of(self.GetPropertyNames(type));
  });
  w.Method("GetTexturePropertyNameIDs",
           [](Material& self) { return Array<int>::Of(self.GetTexturePropertyNameIDs()); });
  // The same native call serves this row and the one without arguments further down: here the
  // names go into the caller's list, there they come back as an array.
  w.Method("GetTexturePropertyNames(names)", [](Material& self, const ListRef<String>& names) {
    Refill(names, self.GetTexturePropertyNames());
  });
  w.Method("GetTexturePropertyNameIDs(ids)", [](Material& self, const ListRef<int>& ids) {
    Refill(ids, self.GetTexturePropertyNameIDs());
  });
  w.Method<&Material::SetOverrideTag>("SetOverrideTag(tag, value)");
  w.Method<&Material::CopyPropertiesFrom>("CopyPropertiesFrom(source)");
  w.Method<&Material::Lerp>("Lerp(start, end, t)");
  w.Method<&Material::GetPassName>("GetPassName(pass)");
  w.Method("GetTexturePropertyNames",
           [](Material& self) { return Array<String>::Of(self.GetTexturePropertyNames()); });
  w.Method("FindPass(tag)", [](Material& self, String tag) {
    // A material may have no shader, and then the answer is -1 without a call through the null
    // reference. Otherwise the shader's own FindPass decides.
    return self.shader() ? self.shader()->FindPass(tag) : -1;
  });
  w.Property<&Material::shader, &Material::setShader>("shader");
  w.Property<&Material::passCount>("passCount");
  w.Property<&Material::renderQueue, &Material::setRenderQueue>("renderQueue");
  // Read-only, unlike renderQueue above, which is the one a script assigns.
  w.Property<&Material::rawRenderQueue>("rawRenderQueue");
  w.Property<&Material::doubleSidedGI, &Material::setDoubleSidedGI>("doubleSidedGI");
  w.Property<&Material::globalIlluminationFlags, &Material::setGlobalIlluminationFlags>(
      "globalIlluminationFlags");
  w.Property<&Material::enableInstancing, &Material::setEnableInstancing>("enableInstancing");
  w.Property<&Material::color, &Material::setColor>("color");
  w.Property<&Material::mainTexture, &Material::setMainTexture>("mainTexture");
  w.Property<&Material::mainTextureScale, &Material::setMainTextureScale>("mainTextureScale");
  w.Property<&Material::mainTextureOffset, &Material::setMainTextureOffset>("mainTextureOffset");
  w.Property(
      "shaderKeywords", [](Material& self) { return Array<String>::Of(self.shaderKeywords()); },
      [](Material& self, const Array<String>& names) {
        // Assigning null acts like assigning an empty array: the setter receives an empty vector.
        // Testing names first keeps ToVector from being called on a null array.
        self.setShaderKeywords(names ? names.ToVector() : std::vector<String>());
      });
}

// Shares both sets of property rows with Material, so a script can use the same calls on a block
// and on a material. Changing DescribeProperties changes both types.
void Describe(Wrap<MaterialPropertyBlock>& w) {
  w.Constructor<>();
  DescribeProperties<String>(w);
  DescribeProperties<int>(w);
  w.Method<&MaterialPropertyBlock::Clear>("Clear");
  w.Property<&MaterialPropertyBlock::isEmpty>("isEmpty");
}

void Describe(Wrap<ShaderVariant>& w) {
  // The keywords arrive as a native vector and are stored as a script array, the form in which the
  // keywords field is exposed. The pass number is stored as given, without a check against the
  // shader's passes.
  w.Constructor("(shader, pass, keywords)",
                [](const Ref<Shader>& shader, int pass, const std::vector<String>& keywords) {
                  return ShaderVariant{shader, pass, Array<String>::Of(keywords)};
                });
  w.Field<&ShaderVariant::shader>("shader");
  w.Field<&ShaderVariant::pass>("pass");
  w.Field<&ShaderVariant::keywords>("keywords");
}

void Describe(Wrap<ShaderVariantCollection>& w) {
  w.Constructor<>();
  w.Method<&ShaderVariantCollection::Add>("Add(variant)");
  w.Method<&ShaderVariantCollection::Remove>("Remove(variant)");
  w.Method<&ShaderVariantCollection::Contains>("Contains(variant)");
  w.Method<&ShaderVariantCollection::Clear>("Clear");
  w.Method<&ShaderVariantCollection::WarmUp>("WarmUp");
  // The counts and isWarmedUp have getters only. This property is the collection's own count,
  // whereas the variantCount in the label of WarmUpProgressively below is an argument chosen by
  // the caller.
  w.Property<&ShaderVariantCollection::variantCount>("variantCount");
  w.Method<&ShaderVariantCollection::WarmUpProgressively>("WarmUpProgressively(variantCount)");
  w.Property<&ShaderVariantCollection::isWarmedUp>("isWarmedUp");
  w.Property<&ShaderVariantCollection::shaderCount>("shaderCount");
  w.Property<&ShaderVariantCollection::warmedUpVariantCount>("warmedUpVariantCount");
}

}  // namespace

// Add<T> picks the Describe overload that takes Wrap<T>. The templates above are not listed
// because they fill a Wrap handed to them by one of these overloads; a new type needs an overload
// and a row here.
void AddMaterialRows(Rows& rows) {
  rows.Add<Shader>(Describe);
  rows.Add<Material>(Describe);
  rows.Add<MaterialPropertyBlock>(Describe);
  rows.Add<ShaderVariant>(Describe);
  rows.Add<ShaderVariantCollection>(Describe);
}

}  // namespace kr
